// The establishment queries: any establishment, and the schools the base serves.
#include "model/params/requetes_etablissement.h"

#include <span>

#include "core/chaines.h"

namespace nv {

namespace {

// Holds when the locale comparison with case ignored returns 0. Town labels and RNE codes both go
// through it, so the two searches by text in these queries share one notion of equality.
bool EgauxSansCasseLocale(std::string_view A, std::string_view B) {
  return ComparerChainesSelonLocale(A, B, TypeComparaisonLocale::IgnorerCasse) == 0;
}

}  // namespace

// Copies the row field by field into a fresh form. Most fields keep their name; TelephoneFixe
// becomes TelSecretariat, TelephonePortable.Numero becomes TelScolarite and AutreTelephone becomes
// Fax. A field added to the form must be filled here too, or it keeps its default value in every
// result built from this copy.
TypeCoordonneesEtablissement CopierCoordonneesEtablissement(const TypeCoordonnees& ACoordonnees) {
  TypeCoordonneesEtablissement e;
  e.Adresse1 = ACoordonnees.Adresse1;
  e.Adresse2 = ACoordonnees.Adresse2;
  e.Adresse3 = ACoordonnees.Adresse3;
  e.Adresse4 = ACoordonnees.Adresse4;
  e.CodePostal = ACoordonnees.CodePostal;
  e.NumeroVille = ACoordonnees.NumeroVille;
  e.NumeroDepartement = ACoordonnees.NumeroDepartement;
  e.NumeroPays = ACoordonnees.NumeroPays;
  e.TelSecretariat = ACoordonnees.TelephoneFixe;
  e.TelScolarite = ACoordonnees.TelephonePortable.Numero;
  e.Fax = ACoordonnees.AutreTelephone;
  e.SiteInternet = ACoordonnees.SiteInternet;
  e.EMail = ACoordonnees.EMail;
  return e;
}

// --- Any establishment ---

TRequetesEtablissement::TRequetesEtablissement(TXiEtablissement* AXiEtablissement, TXiCoordonnees* AXiCoordonnees,
                                               TXiVille* AXiVille, TXiPays* AXiPays, TXiDepartement* AXiDepartement,
                                               TRequetesCoordonnees* ARequetesCoordonnees)
    : FXiEtablissement(AXiEtablissement),
      FXiCoordonnees(AXiCoordonnees),
      FXiVille(AXiVille),
      FXiPays(AXiPays),
      FXiDepartement(AXiDepartement),
      FRequetesCoordonnees(ARequetesCoordonnees) {}

// Returns 0 for a missing establishment. Callers hand that 0 straight to FRequetesCoordonnees, so
// a missing establishment needs no branch of its own in them.
uint32_t TRequetesEtablissement::CoordonneesDEtablissement(uint32_t ANumeroEtablissement) const {
  const TArticleXi<TypeEtablissement>* etablissement = FXiEtablissement->GetArticle(ANumeroEtablissement);
  return etablissement ? etablissement->FContenu.NumeroCoordonnees : 0;
}

// Row number 0 asks for new coordinates. The whole structure is assigned, so nothing the caller
// had put in ACoordonnees survives.
void TRequetesEtablissement::InitialiserCoordonnees(TypeCoordonneesEtablissement& ACoordonnees) const {
  ACoordonnees = CopierCoordonneesEtablissement(FRequetesCoordonnees->CoordonneesOuNouvelles(0));
}

TypeCoordonneesEtablissement TRequetesEtablissement::GetCoordonnees(uint32_t ANumeroEtablissement) const {
  return CopierCoordonneesEtablissement(
      FRequetesCoordonnees->CoordonneesOuNouvelles(CoordonneesDEtablissement(ANumeroEtablissement)));
}

TypeInfosAdresse TRequetesEtablissement::InfosAdresse(uint32_t ANumeroEtablissement) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDEtablissement(ANumeroEtablissement));
}

// Goes through the establishment form rather than the coordinates query, because the secretariat,
// scolarite and fax numbers get their meaning in CopierCoordonneesEtablissement. The address and
// web contact have no such mapping and are asked directly.
TypeInfosTelephoneEtablissement TRequetesEtablissement::InfosTelephone(uint32_t ANumeroEtablissement) const {
  const TypeCoordonneesEtablissement c = GetCoordonnees(ANumeroEtablissement);
  return {c.TelSecretariat, c.TelScolarite, c.Fax};
}

TypeInfosWeb TRequetesEtablissement::InfosWeb(uint32_t ANumeroEtablissement) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDEtablissement(ANumeroEtablissement));
}

TCardinalDynArray TRequetesEtablissement::NumerosEtablissementsDeVilleNumero(uint32_t ANumeroVille) const {
  TCardinalDynArray numeros;
  // Walks the whole table and resolves the address of each establishment, so the cost grows with
  // the table and not with the town. NombreEtablissementsDeVilleNumero pays the same price, since
  // it builds this list to take its size.
  for (uint32_t numero : *FXiEtablissement)
    if (InfosAdresse(numero).NumeroVille == ANumeroVille) numeros.push_back(numero);
  return numeros;
}

uint32_t TRequetesEtablissement::NumeroEtablissementDepuisInfos(const std::string& ANumeroRNE, const std::string& ANom,
                                                                const std::string& ALibelleVille) const {
  // A given code decides alone: with an unknown code, a name and town that would have matched are
  // not tried as a fallback.
  if (!ANumeroRNE.empty()) return FXiEtablissement->NumeroArticleDeRNENumero(ANumeroRNE);
  // An empty town label would compare equal to the empty label of an address without a town, and
  // the first such establishment of that name would be returned. Leaving here prevents that.
  if (ANom.empty() || ALibelleVille.empty()) return 0;
  // Several establishments can share a name, so the town settles which one is meant. It is
  // compared by label and not by number: two towns with the same label are not told apart.
  for (uint32_t numero : FXiEtablissement->NumerosArticlesDeNom(ANom))
    if (EgauxSansCasseLocale(InfosAdresse(numero).Ville, ALibelleVille)) return numero;
  return 0;
}

uint32_t TRequetesEtablissement::NumeroEtablissementDepuisInfos(const std::string& ANumeroRNE, const std::string& ANom,
                                                                uint32_t ANumeroVille) const {
  // The town number is turned into its label and the search above does the rest. An unknown town
  // therefore gives an empty label, which yields 0 when there is no RNE code but does not hinder a
  // search by code.
  return NumeroEtablissementDepuisInfos(ANumeroRNE, ANom, FXiVille->GetLibelle(ANumeroVille));
}

// --- The base's schools ---

TRequetesEtablissementBase::TRequetesEtablissementBase(TXiEtablissement* AXiEtablissement,
                                                       TXiEtablissementBase* AXiEtablissementBase,
                                                       TXiCoordonnees* AXiCoordonnees,
                                                       TRequetesCoordonnees* ARequetesCoordonnees,
                                                       TRequetesEtablissement* ARequetesEtablissement)
    : FXiEtablissement(AXiEtablissement),
      FXiEtablissementBase(AXiEtablissementBase),
      FXiCoordonnees(AXiCoordonnees),
      FRequetesCoordonnees(ARequetesCoordonnees),
      FRequetesEtablissement(ARequetesEtablissement) {}

// Follows two links: the base establishment's row gives an establishment number, and that number
// gives the establishment's row. If either row is missing the result is false,
// ANumeroEtablissement is 0 and AEtablissement is left as the caller passed it.
bool TRequetesEtablissementBase::TryGetEtablissement(uint32_t ANumeroEtablissementBase, uint32_t& ANumeroEtablissement,
                                                     TypeEtablissement& AEtablissement) const {
  // Cleared before the first lookup so that both failure exits leave 0; NumeroEtablissement relies
  // on this and ignores the returned flag.
  ANumeroEtablissement = 0;
  const TArticleXi<TypeEtablissementBase>* base = FXiEtablissementBase->GetArticle(ANumeroEtablissementBase);
  if (!base) return false;
  const TArticleXi<TypeEtablissement>* etablissement = FXiEtablissement->GetArticle(base->FContenu.NumeroEtablissement);
  if (!etablissement) return false;
  // Set once both rows are found. A base establishment that points to number 12 when establishment
  // 12 has no row thus reports 0, not 12.
  ANumeroEtablissement = base->FContenu.NumeroEtablissement;
  AEtablissement = etablissement->FContenu;
  return true;
}

bool TRequetesEtablissementBase::TryGetEtablissement(uint32_t ANumeroEtablissementBase,
                                                     TypeEtablissement& AEtablissement) const {
  uint32_t numero = 0;
  return TryGetEtablissement(ANumeroEtablissementBase, numero, AEtablissement);
}

// The flag is not needed here, as the number is already 0 when either row is missing.
uint32_t TRequetesEtablissementBase::NumeroEtablissement(uint32_t ANumeroEtablissementBase) const {
  uint32_t numero = 0;
  TypeEtablissement etablissement;
  TryGetEtablissement(ANumeroEtablissementBase, numero, etablissement);
  return numero;
}

TypeCoordonneesEtablissement TRequetesEtablissementBase::GetCoordonnees(uint32_t ANumeroEtablissement) const {
  const TArticleXi<TypeEtablissementBase>* base = FXiEtablissementBase->GetArticle(ANumeroEtablissement);
  // A missing base establishment stops here with a blank form. One that exists but points to a
  // missing establishment goes on to the query below and gets the form of a new row instead.
  if (!base) return {};
  return FRequetesEtablissement->GetCoordonnees(base->FContenu.NumeroEtablissement);
}

TypeInfosAdresse TRequetesEtablissementBase::InfosAdresse(uint32_t ANumeroEtablissement) const {
  TypeEtablissement etablissement;
  const bool existe = TryGetEtablissement(ANumeroEtablissement, etablissement);
  // The establishment's content is already at hand, so its coordinates number is passed on without
  // a second lookup. 0 stands for a missing establishment, as in CoordonneesDEtablissement.
  return FRequetesCoordonnees->InfosAdresse(existe ? etablissement.NumeroCoordonnees : 0);
}

TypeInfosTelephoneEtablissement TRequetesEtablissementBase::InfosTelephone(uint32_t ANumeroEtablissement) const {
  // The base number is translated first: the two tables are numbered separately, and
  // FRequetesEtablissement expects an establishment number.
  return FRequetesEtablissement->InfosTelephone(NumeroEtablissement(ANumeroEtablissement));
}

TypeInfosWeb TRequetesEtablissementBase::InfosWeb(uint32_t ANumeroEtablissement) const {
  return FRequetesEtablissement->InfosWeb(NumeroEtablissement(ANumeroEtablissement));
}

std::string TRequetesEtablissementBase::NumeroRNE(uint32_t ANumeroEtablissementBase) const {
  TypeEtablissement etablissement;
  return TryGetEtablissement(ANumeroEtablissementBase, etablissement) ? etablissement.NumeroRNE : std::string();
}

std::string TRequetesEtablissementBase::NumeroRNEDeRang(TypeRangEtablissement ARang) const {
  // The rank is resolved to a base establishment number, then read like any other; a number that
  // leads to no establishment gives the empty text.
  return NumeroRNE(FXiEtablissementBase->NumeroArticleDeRangEtablissement(ARang));
}

std::string TRequetesEtablissementBase::NomPrincipal() const {
  TypeEtablissement etablissement;
  return TryGetEtablissement(NumeroPrincipal(), etablissement) ? etablissement.Nom : std::string();
}

std::string TRequetesEtablissementBase::EmailPrincipal() const { return GetCoordonnees(NumeroPrincipal()).EMail; }

uint32_t TRequetesEtablissementBase::NumeroDeNumeroRNE(const std::string& ANumeroRNE) const {
  for (uint32_t numero : *FXiEtablissementBase) {
    TypeEtablissement etablissement;
    // The lookup must succeed before the codes are compared. Otherwise the blank structure of a
    // base establishment without an establishment could match an empty ANumeroRNE.
    if (TryGetEtablissement(numero, etablissement) && EgauxSansCasseLocale(etablissement.NumeroRNE, ANumeroRNE))
      return numero;
  }
  return 0;
}

uint32_t TRequetesEtablissementBase::NombreEtablissementBaseAvecRNE() const {
  uint32_t nombre = 0;
  // A base establishment whose establishment is missing gives an empty code and so counts for
  // nothing: with one code filled, one empty and one missing establishment, the result is 1.
  for (uint32_t numero : *FXiEtablissementBase) nombre += NumeroRNE(numero).empty() ? 0 : 1;
  return nombre;
}

bool TRequetesEtablissementBase::IlExisteUnEtablissementIssuDeGEPouSTSWEB() const {
  // A non-zero DateFichiersSconet is the mark of a school built from the files. The numbers come
  // from walking this same table, which is why the row is read without a null test.
  for (uint32_t numero : *FXiEtablissementBase)
    if (FXiEtablissementBase->GetArticle(numero)->FContenu.DateFichiersSconet != 0) return true;
  return false;
}

bool TRequetesEtablissementBase::IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB() const {
  // The count is tested first: two schools give false even when both come from the files.
  if (FXiEtablissementBase->NombreArticles() != 1) return false;
  const TArticleXi<TypeEtablissementBase>* principal = FXiEtablissementBase->GetArticle(NumeroPrincipal());
  // The main school's number may lead to no row, hence the null test before the date is read.
  return principal && principal->FContenu.DateFichiersSconet != 0;
}

// The public status is also the answer when the establishment cannot be reached, so a caller
// cannot tell that case from a real public school by this result alone.
TypeStatutEtablissement TRequetesEtablissementBase::StatutEtablissementBase(uint32_t ANumeroEtablissementBase) const {
  TypeEtablissement etablissement;
  return TryGetEtablissement(ANumeroEtablissementBase, etablissement) ? etablissement.Statut
                                                                      : TypeStatutEtablissement::SE_Public;
}

}  // namespace nv
