// The SCONET import of the pupils, their links and their responsibles; see import_sconet.h.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/eleves_mef.h"
#include "engine/domain/entites_gep.h"
#include "exchange/gep/lecteurs_eleves_gep.h"
#include "exchange/national/import_sconet.h"
#include "exchange/national/import_sconet_commun.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using namespace sconet_commun;
using O = TypeOptionOperationTableau;
using A = TypeGenreAnnee;
using SE = IServiceEleveGEP;

// Digits are gathered in order and the result is cut to ALongueur afterwards, so separators never
// use up the length. "+33 6 12 34 56 78" with a length of 20 gives "33612345678": the plus sign is
// lost. A text without digits gives an empty string.
std::string Chiffres(const std::string& ATexte, size_t ALongueur) {
  std::string r;
  for (char c : ATexte)
    if (c >= '0' && c <= '9') r += c;
  return r.substr(0, ALongueur);
}

// -1 (as stored) when the text is not a whole number.
uint32_t IdPrvDe(const std::string& ATexte) {
  const std::string t = Rogne(ATexte);
  // At most nine digits are accepted, so the highest value is 999999999: std::stoul cannot throw
  // and no real identifier can equal the 4294967295 that -1 becomes. "0012" gives 12, while an
  // empty text, "12A" or a ten-digit text gives the -1 mark.
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return static_cast<uint32_t>(-1);
  return static_cast<uint32_t>(std::stoul(t));
}

// Rule T: the town of a label and a department code, found or created; 0 when none.
uint32_t Ville(const std::string& ALibelle, const std::string& ADepartement, const std::string& AInsee) {
  TBaseXiZYV& base = Base();
  // The label is cut to 30 before the search, the same cut as in TraiterCommuneSynchroSconet, so
  // both look for a long label under the same key.
  const std::string libelle = Rogne(ALibelle).substr(0, 30);
  if (libelle.empty() || !base.FVille) return 0;
  if (!TrouverOuCreerVille(TypeChaineCourte30(libelle), TypeChaineCourte3(Rogne(ADepartement).substr(0, 3)))) return 0;
  // TrouverOuCreerVille reports the town through the table's current article, so its number is
  // read before any other call can move that position.
  const uint32_t ville = base.FVille->NumArticleCourant();
  // An empty AInsee leaves the town's stored code alone, and an equal code costs no service call.
  // A refused change is not reported: the town is still returned and usable.
  if (ville && !AInsee.empty() && base.FVille->Get(ville).CodeCommuneInsee != AInsee)
    AppelGarde<IServiceVille>(base, [&](IServiceVille& s) { s.ModifierCodeCommuneInsee(ville, AInsee); });
  return ville;
}

// Rule P: the country of a label (as a name, then as a nationality), created when missing.
uint32_t Pays(const std::string& ALibelle, const std::string& ACode, bool AMettreAJourCode) {
  TBaseXiZYV& base = Base();
  const std::string libelle = Rogne(ALibelle);
  if (libelle.empty() || !base.FPays) return 0;
  // The first access that succeeds leaves FPays on the country, and the nationality is tried only
  // when no country has the label as its name.
  if (AccederPaysParNom(base, libelle) || AccederPaysParNationalite(base, libelle)) {
    const uint32_t pays = base.FPays->NumArticleCourant();
    // The code is compared and rewritten only for callers passing true: the nationality and birth
    // country, which come from the geography articles. A country named in an address passes false
    // and keeps its code. The flag plays no part in a creation, which stores ACode in both cases.
    if (AMettreAJourCode && StrCodePaysCourant(base) != ACode)
      AppelGarde<IServicePays>(base, [&](IServicePays& s) { s.ModifierCode(pays, ACode); });
    return pays;
  }
  return AppelGardeCreation<IServicePays>(base, *base.FPays,
                                          [&](IServicePays& s, uint32_t& c) { s.Creer(libelle, libelle, ACode, c); });
}

// A missing reference gives 0, meaning no country, which is what the record stores for it.
uint32_t PaysDArticle(TArticleDbSconetBEEGeoPaysNationalite* APays) {
  return APays ? Pays(APays->GetLibelleLong(), APays->GetCodePays(), true) : 0;
}

// Rule R: the regime by its long label, created when missing.
uint32_t Regime(TArticleDbSconetBEENomencRegime* ARegime) {
  TBaseXiZYV& base = Base();
  if (!ARegime || !base.FRegimeEleve) return 0;
  // The cut to 50 comes before both the search and the creation. Were the full label searched, a
  // longer one would miss the shortened record created for an earlier pupil and a second regime
  // would be asked for.
  const std::string libelle = ARegime->GetLibelleLong().substr(0, 50);
  if (AccederRegimeEleveParLibelleLong(base, libelle)) return base.FRegimeEleve->NumArticleCourant();
  TypeRegimeEleve r{};
  // The table fills in its initial values first. Done after the assignments below, it could
  // overwrite them.
  base.FRegimeEleve->InitialiserArticle(r);
  r.LibelleLong = libelle;
  r.LibelleCourt = ARegime->GetLibelleCourt();
  r.CodeSconet = ARegime->GetCodeRegime();
  return AppelGardeCreation<IServiceRegimeEleve>(base, *base.FRegimeEleve,
                                                 [&](IServiceRegimeEleve& s, uint32_t& c) { s.CreerSurModele(r, c); });
}

// Builds the pupil's record in memory and leaves FEleveGEP itself unwritten. It still has effects
// on the base: Ville, Pays and Regime may create or update shared records while the fields are
// being filled, and this holds for TraiterEleveSynchroSconet too. Fields not assigned here keep
// the value given by InitialiserArticle.
TypeEleveGEP RemplirEleve(TArticleDbSconetBEEEleveEleve& E) {
  TBaseXiZYV& base = Base();
  TypeEleveGEP e{};
  base.FEleveGEP->InitialiserArticle(e);
  e.Nom = TypeChaineCourte25(Rogne(E.GetNom()));
  e.Prenom = TypeChaineCourte25(Rogne(E.GetPrenom()));
  e.Prenom2 = TypeChaineCourte25(E.GetPrenom2());
  e.Prenom3 = TypeChaineCourte25(E.GetPrenom3());
  e.NumeroNational = TypeChaineCourte16(E.GetIdNational());
  e.IdPrv = IdPrvDe(E.GetIdPrv());
  e.NumeroDansEtablissement = TypeChaineCourte11(E.GetIdEleveEtab());
  e.InfoNaissance.Date = E.GetDateNaiss();
  e.InfoNaissance.Sexe = E.GetCodeSexe() == "2";
  {
    auto* commune = E.GetCommuneNaiss();
    auto* departement = E.GetDepartementNaiss();
    // The commune article's label has priority over the free text of the birth town, which serves
    // when no commune is referenced. In that second case the INSEE code passed is empty, so Ville
    // does not touch the code already stored.
    const std::string libelle = commune ? commune->GetLibelleLong() : E.GetVilleNaissance();
    e.InfoNaissance.NumeroVilleNaissance = Ville(libelle, departement ? departement->GetCodeDepartementInsee() : "",
                                                 commune ? commune->GetCodeCommuneInsee() : "");
  }
  e.InfoNaissance.NumeroPaysNat = PaysDArticle(E.GetPaysNat());
  e.InfoNaissance.NumeroPaysNaissance = PaysDArticle(E.GetPays());
  TypeInfoAnnee& annee = e.InfosAnnees[A::IA_EnCours];
  // Field 0 of the referenced MEF is filled when that article is itself treated, so the
  // nomenclatures must be walked before the pupils. A MEF not yet written, or one whose writing
  // failed, gives 0 here. The provenance and the leaving reason below depend on the same order.
  annee.NumeroMEF = Numero(E.GetMEF());
  annee.Redoublant = E.GetDoublement() != "0";
  annee.NumeroRegimeEleve = Regime(E.GetRegime());
  e.NumeroProvenance = Numero(E.GetProvenance());
  e.NumeroMotifDeSortie = Numero(E.GetMotifSortie());
  e.Telephone = TypeChaineCourte20(Chiffres(E.GetTelPortable(), 20));
  e.AvecSMS = E.GetAccepteSMS() == "1";
  e.AdhesionTransport = E.GetAdhesionTransport() == "1";
  e.EMail = TypeChaineCourte60(E.GetMel());
  e.DateSortieEtablissement = E.GetDateSortie();
  if (auto* ad = E.GetAdresse()) {
    e.Adresse1 = TypeChaineCourte32(ad->GetLigne1Adresse());
    e.Adresse2 = TypeChaineCourte32(ad->GetLigne2Adresse());
    e.Adresse3 = TypeChaineCourte32(ad->GetLigne3Adresse());
    e.Adresse4 = TypeChaineCourte32(ad->GetLigne4Adresse());
    e.CodePostal = TypeChaineCourte5(ad->GetCodePostal());
    // A blank country label is tested first, so the address keeps the initial country number
    // instead of asking Pays for nothing.
    if (!Rogne(ad->GetLLPays()).empty()) e.NumeroPays = Pays(ad->GetLLPays(), ad->GetCodePays(), false);
    // The INSEE code is trimmed so that one made of spaces counts as empty and cannot replace the
    // town's stored code.
    e.NumeroVille = Ville(ad->GetLibellePostal(), ad->GetCodeDepartement(), Rogne(ad->GetCodeCommuneInsee()));
  }
  return e;
}

// The found pupil brought to the record, one call per field; each refused call is a warning.
bool MettreAJourEleve(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle, uint32_t n, const TypeEleveGEP& e) {
  TBaseXiZYV& base = Base();
  // A copy taken before the first write, so the three comparisons below are made against the pupil
  // as it was and not as the calls leave it.
  const TypeEleveGEP ancien = base.FEleveGEP->Get(n);
  std::vector<bool> resultats;
  // Each write goes through its own guarded call and only its result is kept, so a refusal does
  // not prevent the following ones. The results are read together at the end.
  const auto appel = [&](auto AAppel) { resultats.push_back(AppelGarde<SE>(base, AAppel)); };
  // Name, first name and birth date are written only when they differ from the stored pupil. The
  // fields after them are written without comparison.
  if (ancien.Nom.VersChaine() != e.Nom.VersChaine()) appel([&](SE& s) { s.ModifierNom(n, e.Nom.VersChaine()); });
  if (ancien.Prenom.VersChaine() != e.Prenom.VersChaine())
    appel([&](SE& s) { s.ModifierPrenom(n, e.Prenom.VersChaine()); });
  if (ancien.InfoNaissance.Date != e.InfoNaissance.Date) appel([&](SE& s) { s.ModifierDate(n, e.InfoNaissance.Date); });
  const TypeInfoAnnee& an = e.InfosAnnees[A::IA_EnCours];
  // From here the file's value replaces the stored one even when it is empty: a pupil whose file
  // has no mobile number gets an empty Telephone. A field that must survive an import cannot
  // simply be added to this list.
  appel([&](SE& s) { s.ModifierPrenom2(n, e.Prenom2.VersChaine()); });
  appel([&](SE& s) { s.ModifierPrenom3(n, e.Prenom3.VersChaine()); });
  appel([&](SE& s) { s.ModifierNumeroDansEtablissement(n, e.NumeroDansEtablissement.VersChaine()); });
  appel([&](SE& s) { s.ModifierResponsablesEleveGEP(n, e.NumeroResponsablesEleveGEP); });
  appel([&](SE& s) { s.ModifierNumeroNational(n, e.NumeroNational.VersChaine()); });
  appel([&](SE& s) { s.ModifierIdPrv(n, e.IdPrv); });
  appel([&](SE& s) { s.ModifierVilleNaissance(n, e.InfoNaissance.NumeroVilleNaissance); });
  appel([&](SE& s) { s.ModifierPaysNationalite(n, e.InfoNaissance.NumeroPaysNat); });
  appel([&](SE& s) { s.ModifierPaysNaissance(n, e.InfoNaissance.NumeroPaysNaissance); });
  appel([&](SE& s) { s.ModifierSexe(n, e.InfoNaissance.Sexe); });
  appel([&](SE& s) { s.ModifierMEFGEP(n, an.NumeroMEF, A::IA_EnCours); });
  appel([&](SE& s) { s.ModifierRedoublant(n, an.Redoublant, A::IA_EnCours); });
  appel([&](SE& s) { s.ModifierProvenance(n, e.NumeroProvenance); });
  appel([&](SE& s) { s.ModifierStatutEleve(n, an.NumeroStatutEleve, A::IA_EnCours); });
  appel([&](SE& s) { s.ModifierMotifDeSortie(n, e.NumeroMotifDeSortie); });
  appel([&](SE& s) { s.ModifierRegimeEleve(n, an.NumeroRegimeEleve, A::IA_EnCours); });
  appel([&](SE& s) { s.ModifierTelephone(n, e.Telephone.VersChaine()); });
  appel([&](SE& s) { s.ModifierAvecSMS(n, e.AvecSMS); });
  appel([&](SE& s) { s.ModifierAdhesionTransport(n, e.AdhesionTransport); });
  appel([&](SE& s) { s.ModifierAdresse(n, e.Adresse1.VersChaine(), 1); });
  appel([&](SE& s) { s.ModifierAdresse(n, e.Adresse2.VersChaine(), 2); });
  appel([&](SE& s) { s.ModifierAdresse(n, e.Adresse3.VersChaine(), 3); });
  appel([&](SE& s) { s.ModifierAdresse(n, e.Adresse4.VersChaine(), 4); });
  appel([&](SE& s) { s.ModifierCodePostal(n, e.CodePostal.VersChaine()); });
  appel([&](SE& s) { s.ModifierVille(n, e.NumeroVille); });
  appel([&](SE& s) { s.ModifierPays(n, e.NumeroPays); });
  appel([&](SE& s) { s.ModifierEMail(n, e.EMail.VersChaine()); });
  appel([&](SE& s) { s.ModifierDateSortieEtablissement(n, e.DateSortieEtablissement); });
  if (base.FRelationGroupeEleveGEP) {
    // The group links are all removed because TraiterStructuresEleveSconet adds back those the
    // files give; a group the pupil has left therefore disappears. This requires the pupils to be
    // walked before their structures. The numbers are collected before the deletion, and a link
    // that cannot be deleted does not stop the others.
    const TCardinalDynArray liens = base.FRelationGroupeEleveGEP->NumerosArticlesDEleveGEPNumero(n);
    using R = IServiceRelationGroupeEleveGEP;
    resultats.push_back(
        AppelGardeTableau<R>(base, liens, [&](R& s) { return s.SupprimerTableau(liens, O::OOT_ContinuerSiErreur); }));
  }
  if (base.FRelationMatiereEleveGEP) {
    // Same principle for the subjects: TraiterOptionEleveSconet recreates the links afterwards,
    // and starting from none keeps a second import from adding to the options of the first.
    const TCardinalDynArray liens = base.FRelationMatiereEleveGEP->NumerosArticlesDEleveGEPNumero(n);
    using R = IServiceRelationMatiereEleveGEP;
    resultats.push_back(
        AppelGardeTableau<R>(base, liens, [&](R& s) { return s.SupprimerTableau(liens, O::OOT_ContinuerSiErreur); }));
  }
  // The division is set to 0 until a structure line names one. A pupil without a division line in
  // the files ends the run without a division.
  appel([&](SE& s) { s.ModifierDivisionGEP(n, 0); });
  // The update stands whatever the individual results; each refusal is said.
  bool tous = true;
  // One trace line is added for each refusal. With three refused writes the journal gets three
  // warnings here, and the false returned makes TraiterEleveSconet return one more for the
  // article.
  for (bool r : resultats)
    if (!r) {
      AImport.AddTrace(AArticle.CreateWarningTransfertGEP());
      tous = false;
    }
  return tous;
}

// Gives the link treatments two separate answers. AIgnorer true means the pupil was set aside on
// purpose, and they return without a warning; a result of 0 means the pupil is absent or was never
// written, and they return one. AIgnorer is set in both cases, false when AEleve is null.
uint32_t EleveDuLien(TBaseDbXMLSconetZYV& AImport, TArticleDbSconetBEEEleveEleve* AEleve, bool& AIgnorer) {
  AIgnorer = AEleve && AImport.EstUnEleveAIgnorer(*AEleve);
  return AEleve ? AEleve->GetNumeroArticleTableXi() : 0;
}

// A new responsible set's family number: one above the highest, the last of the family numbers' index.
uint32_t NouvelleFamille() {
  TXiResponsablesEleveGEP& familles = *Base().FResponsablesEleveGEP;
  TIndexComparaison<TypeResponsablesEleveGEP>& index = *familles.FIndexParNumeroEREGEP;
  const uint32_t derniere = index.NumeroDuRang(index.NombreArticlesIndex());
  // With 41 as the highest family number the result is 42; without any family it is 1. Nothing
  // reserves the number, so the family must be created before this is called again, otherwise both
  // calls give the same value.
  return (derniere ? familles.Get(derniere).NumeroEREGEP : 0) + 1;
}

// The civility of a responsible by its long and short titles, else (AAvecParente) by the kinship's code.
uint32_t Civilite(const std::string& ALong, const std::string& ACourt, const std::string* AParente) {
  TBaseXiZYV& base = Base();
  if (!base.FCivilite) return 0;
  // The long title decides first, whatever the case of its ASCII letters: "Madame" and "MADAME"
  // both lead to code "2".
  const std::string titre = MajusculesAscii(Rogne(ALong));
  if (titre == "MADAME") return CiviliteDeCode("2");
  if (titre == "MONSIEUR") return CiviliteDeCode("1");
  const std::string court = MajusculesAscii(Rogne(ACourt));
  // An empty short title is skipped because it would match a civility whose own name is empty.
  if (!court.empty())
    for (uint32_t n : base.FCivilite->NumerosArticles())
      if (MajusculesAscii(Rogne(base.FCivilite->Get(n).Nom)) == court) return n;
  // Reached when neither title is recognised. TraiterPersonneSynchroSconet has no kinship at hand
  // and passes null, which gives 0.
  return AParente ? CiviliteDeCode(*AParente) : 0;
}

// Builds the responsible's record without writing it, though Pays may create a country on the way.
// Name, first names and first address line are trimmed because ChercherResponsableGEP later
// compares them; stray spaces would make a known person look new.
TypeResponsableGEP RemplirResponsable(TArticleDbSconetBEERespPersonne& P, const std::string& AParente) {
  TBaseXiZYV& base = Base();
  TypeResponsableGEP r{};
  base.FResponsableGEP->InitialiserArticle(r);
  r.Nom = TypeChaineCourte20(Rogne(P.GetNom()));
  r.Prenoms = TypeChaineCourte25(Rogne(P.GetPrenom()));
  r.IdPrv = IdPrvDe(P.GetIdPrv());
  r.EMail = TypeChaineCourte50(P.GetMel());
  r.Telephone = TypeChaineCourte20(Chiffres(P.GetTelPersonnel(), 20));
  r.TelephonePortable = TypeChaineCourte20(Chiffres(P.GetTelPortable(), 20));
  r.AutreTelephone = TypeChaineCourte20(Chiffres(P.GetTelProfessionnel(), 20));
  r.AvecSMS = P.GetAccepteSMS() == "1";
  // The logic is inverted with a cautious default: only "1" makes the address not private, so an
  // empty or unexpected value keeps it private.
  r.AdressePrivee = P.GetCommunicationAdresse() != "1";
  r.NumeroCivilite = Civilite(P.GetLLCivilite(), P.GetLCCivilite(), &AParente);
  r.NumeroProfession = Numero(P.GetProfession());
  if (auto* ad = P.GetAdresse()) {
    r.Adresse1 = TypeChaineCourte32(Rogne(ad->GetLigne1Adresse()));
    r.Adresse2 = TypeChaineCourte32(ad->GetLigne2Adresse());
    r.Adresse3 = TypeChaineCourte32(ad->GetLigne3Adresse());
    r.Adresse4 = TypeChaineCourte32(ad->GetLigne4Adresse());
    r.CodePostal = TypeChaineCourte5(ad->GetCodePostal());
    r.Ville = TypeChaineCourte50(ad->GetLibellePostal());
    r.Departement = TypeChaineCourte3(ad->GetCodeDepartement());
    const std::string etrangere = ad->GetCommuneEtrangere();
    // k counts the leading digits of the foreign town, to separate a postal code from the name.
    // "1000 BRUXELLES" gives k = 4, then code "1000" and town "BRUXELLES". Without leading digits,
    // with digits alone, or with no space right after them, the code and town set above stay.
    size_t k = 0;
    while (k < etrangere.size() && etrangere[k] >= '0' && etrangere[k] <= '9') ++k;
    if (k > 0 && k < etrangere.size() && etrangere[k] == ' ') {
      r.CodePostal = TypeChaineCourte5(etrangere.substr(0, k));
      r.Ville = TypeChaineCourte50(Rogne(etrangere.substr(k + 1)));
    }
    if (!Rogne(ad->GetLLPays()).empty()) r.NumeroPays = Pays(ad->GetLLPays(), ad->GetCodePays(), false);
  }
  return r;
}

uint32_t TrouverOuCreerResponsable(TArticleDbSconetBEERespPersonne& P, const std::string& AParente) {
  // A person linked to several pupils is searched for or created once. The first link treated
  // therefore supplies the kinship code used for the civility, and later links reuse the record
  // unchanged.
  if (const uint32_t deja = P.GetNumeroArticleTableXi()) return deja;
  TBaseXiZYV& base = Base();
  TypeResponsableGEP r = RemplirResponsable(P, AParente);
  // The search keys are read back from the record and not from the article, so they have already
  // been cut to the lengths the table stores.
  const std::string nom = r.Nom.VersChaine(), prenoms = r.Prenoms.VersChaine(), adresse = r.Adresse1.VersChaine();
  uint32_t numero = 0;
  if (ChercherResponsableGEP(base, nom, prenoms, adresse, r.NumeroCivilite)) {
    numero = base.FResponsableGEP->NumArticleCourant();
  } else {
    using S = IServiceResponsableGEP;
    numero = AppelGardeCreation<S>(base, *base.FResponsableGEP, [&](S& s, uint32_t& c) { s.CreerSurModele(r, c); });
    // When the creation is refused, the same name, first names and address are tried under each
    // civility in turn, since the first search covered only the civility computed for this link. A
    // person found this way is brought to the new values, and the number is kept even if that
    // update is refused. With no match the result stays 0.
    if (!numero && base.FCivilite)
      for (uint32_t civilite : base.FCivilite->NumerosArticles())
        if (ChercherResponsableGEP(base, nom, prenoms, adresse, civilite)) {
          numero = base.FResponsableGEP->NumArticleCourant();
          AppelGarde<S>(base, [&](S& s) { s.ModifierSurModele(numero, r); });
          break;
        }
  }
  // Saving the number is what makes the next link return at the top of this function. A failed
  // person keeps 0 in field 0 and is tried again at the next link.
  if (numero) Enregistrer(P, numero);
  return numero;
}

}  // namespace

// Finds or creates the GEP pupil, marks it for the transfer, then stores its number in the BEE
// article. The treatments of structures, options, last year's schooling and responsibles read that
// number, so they must all come after this one.
IPtr<IErreurStatut> TraiterEleveSconet(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEEleveEleve>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FEleveGEP) return AArticle.CreateWarningTransfertGEP();
  const bool miseAJour = (AImport.OptionsImportGEP() & OptionSconetMettreAJourEleves) != 0;
  // The leaving date matters only when existing pupils are not updated. The default word 0x30
  // contains 0x20, so nobody is set aside there; with 0x10 alone, a pupil gone before the school
  // year is noted as ignored and the later link lines skip that pupil silently.
  if (!miseAJour && a->GetDateSortie() != 0) {
    const TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(&base);
    if (annee && annee->DateAnterieureAAnneeScolaire(true, a->GetDateSortie())) {
      AImport.AjouterEleveAIgnorer(*a);
      return nullptr;
    }
  }
  const TypeEleveGEP e = RemplirEleve(*a);
  uint32_t numero = 0;
  bool miseAJourComplete = true;
  if (EleveGEPExisteDeja(e)) {
    // EleveGEPExisteDeja leaves the table on the pupil it found. The number is taken at once
    // because the update calls may move the current article.
    numero = base.FEleveGEP->NumArticleCourant();
    miseAJourComplete = MettreAJourEleve(AImport, AArticle, numero, e);
  } else {
    TypeEleveGEP modele = e;
    numero = AppelGardeCreation<SE>(base, *base.FEleveGEP, [&](SE& s, uint32_t& c) { s.CreerSurModele(modele, c); });
    if (!numero) return AArticle.CreateWarningTransfertGEP();
  }
  // ModifierATraiterEleveGEPCourant works on the current article, and the service calls above may
  // have left the table elsewhere, hence the repositioning.
  base.FEleveGEP->AccederParNumero(numero);
  ModifierATraiterEleveGEPCourant(base, true);
  // Another BEE pupil of the same GEP pupil read before: the later one (by the walk's order) wins.
  AImport.EcarterElevesBEEPrecedents(numero, AArticle);
  if (!Enregistrer(AArticle, numero)) return AArticle.CreateWarningTransfertGEP();
  // Noted only once the number is saved, and after the earlier articles have been set aside: noted
  // before them, this article would count among those to ignore.
  AImport.NoterEleveBEE(numero, AArticle);
  if (AImport.AvecResponsables() && base.FResponsablesEleveGEP) {
    const uint32_t famille = base.FEleveGEP->Get(numero).NumeroResponsablesEleveGEP;
    if (famille && base.FResponsablesEleveGEP->Existe(famille)) {
      using S = IServiceResponsablesEleveGEP;
      AppelGarde<S>(base, [&](S& s) { s.Supprimer(famille); });
      AppelGarde<SE>(base, [&](SE& s) { s.ModifierResponsablesEleveGEP(numero, 0); });
    }
  }
  // A pupil updated in part is kept and linked; the walk's summary says some writes were refused.
  return miseAJourComplete ? nullptr : AArticle.CreateWarningTransfertGEP();
}

// Links a pupil to a division or a group. "G" means a group and any other type is handled as a
// division. The structure is known only by its code, so its BEE article is searched for to obtain
// the school number, which requires structures and pupils to have been treated already.
IPtr<IErreurStatut> TraiterStructuresEleveSconet(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEEleveStructures>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a) return AArticle.CreateWarningTransfertGEP();
  bool ignorer = false;
  const uint32_t eleve = EleveDuLien(AImport, a->GetEleve(), ignorer);
  if (ignorer) return nullptr;
  const bool groupe = Rogne(a->GetTypeStructure()) == "G";
  const std::string code = a->GetCodeStructure();
  uint32_t structure = 0;
  const TypeClasseArticle classe = groupe ? &TArticleDbSconetBEEStructGroupe::ClasseStatique()
                                          : &TArticleDbSconetBEEStructDivision::ClasseStatique();
  // Field 1 of the structure article is compared with the code, and the scan stops at the first
  // match that has a school number. A structure that could not be written has 0, so it ends in the
  // warning below.
  if (TTable* table = AArticle.GetTableDeTypeArticle(classe))
    for (TypeNumeroArticle n = 1; n <= table->NombreArticles() && !structure; ++n) {
      TArticle* s = table->AccederParNumero(n, maTable);
      if (s && s->GetChampString(1) == code) structure = Numero(s);
    }
  if (!eleve || !structure) return AArticle.CreateWarningTransfertGEP();
  bool reussi = false;
  if (!groupe) {
    // A pupil holds one division, so a second division line replaces the first, whereas groups
    // accumulate as links.
    reussi = AppelGarde<SE>(base, [&](SE& s) { s.ModifierDivisionGEP(eleve, structure); });
  } else if (base.FRelationGroupeEleveGEP) {
    using R = IServiceRelationGroupeEleveGEP;
    uint32_t cree = 0;
    // A refused creation still counts as a success when the link is there afterwards, so a line
    // repeated in the file gives no warning.
    reussi = AppelGarde<R>(base, [&](R& s) { s.Creer(eleve, structure, cree); }) ||
             base.FRelationGroupeEleveGEP->NumeroArticleDEleveGEPEtGroupeGEP(eleve, structure) != 0;
  }
  return reussi ? nullptr : AArticle.CreateWarningTransfertGEP();
}

IPtr<IErreurStatut> TraiterOptionEleveSconet(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEEleveOptionEleve>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FRelationMatiereEleveGEP) return AArticle.CreateWarningTransfertGEP();
  bool ignorer = false;
  const uint32_t eleve = EleveDuLien(AImport, a->GetEleve(), ignorer);
  if (ignorer) return nullptr;
  const uint32_t matiere = Numero(a->GetMatiere());
  const std::string rangTexte = Rogne(a->GetNumOption());
  // An empty, non-numeric or longer than three-digit rank becomes 0 and the option is still
  // linked. "07" gives 7 and is accepted, while "13" is a readable rank above 12 and the line is
  // refused with a warning. The length test also keeps std::stoul within range.
  const uint32_t rang =
      rangTexte.empty() || rangTexte.size() > 3 ||
              !std::all_of(rangTexte.begin(), rangTexte.end(), [](char c) { return c >= '0' && c <= '9'; })
          ? 0
          : static_cast<uint32_t>(std::stoul(rangTexte));
  if (!eleve || !matiere || rang > 12) return AArticle.CreateWarningTransfertGEP();
  auto* modalite = a->GetModaliteElect();
  const TypeModaliteDElection m = ModaliteOptionEleveSconet(modalite ? modalite->GetCodeModaliteElect() : "");
  using R = IServiceRelationMatiereEleveGEP;
  uint32_t cree = 0;
  return AppelGarde<R>(base, [&](R& s) { s.Creer(rang, eleve, matiere, m, cree); })
             ? nullptr
             : AArticle.CreateWarningTransfertGEP();
}

IPtr<IErreurStatut> TraiterScolariteAnDernierSconet(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEEleveScolariteAnDernier>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a) return AArticle.CreateWarningTransfertGEP();
  bool ignorer = false;
  const uint32_t eleve = EleveDuLien(AImport, a->GetEleve(), ignorer);
  if (ignorer) return nullptr;
  if (!eleve) return AArticle.CreateWarningTransfertGEP();
  bool reussi = true;
  // Without a known MEF the previous year's one is left as it is, and the class name is still
  // written.
  if (const uint32_t mef = Numero(a->GetMEF()))
    reussi = AppelGarde<SE>(base, [&](SE& s) { s.ModifierMEFGEP(eleve, mef, A::IA_Precedente); });
  // The call stands to the left of the && so that it runs even when the MEF was refused; with the
  // operands swapped, a refusal would skip the class name.
  reussi = AppelGarde<SE>(base,
                          [&](SE& s) { s.ModifierNomClasse(eleve, Rogne(a->GetCodeStructure()), A::IA_Precedente); }) &&
           reussi;
  return reussi ? nullptr : AArticle.CreateWarningTransfertGEP();
}

IPtr<IErreurStatut> TraiterResponsableEleveSconet(TBaseDbXMLSconetZYV& AImport, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEERespResponsableEleve>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FResponsableGEP || !base.FResponsablesEleveGEP) return AArticle.CreateWarningTransfertGEP();
  const std::string legal = Rogne(a->GetRespLegal());
  // Tested before anything is searched for or created, so a person who is not a legal responsible
  // leaves no record through this line.
  if (legal == "0") return nullptr;
  bool ignorer = false;
  const uint32_t eleve = EleveDuLien(AImport, a->GetEleve(), ignorer);
  if (ignorer) return nullptr;
  auto* personne = a->GetPersonne();
  auto* parente = a->GetParente();
  const std::string codeParente = parente ? parente->GetCodeParente() : std::string();
  const uint32_t responsable = personne ? TrouverOuCreerResponsable(*personne, codeParente) : 0;
  if (!responsable || !eleve) return AArticle.CreateWarningTransfertGEP();
  using S = IServiceResponsablesEleveGEP;
  // The family number is read again for each line: the second responsible of a pupil finds the
  // family created for the first. Existe covers a number whose record is gone, in which case a new
  // family is made.
  uint32_t famille = base.FEleveGEP->Get(eleve).NumeroResponsablesEleveGEP;
  if (!famille || !base.FResponsablesEleveGEP->Existe(famille)) {
    const uint32_t numeroFamille = NouvelleFamille();
    famille =
        AppelGardeCreation<S>(base, *base.FResponsablesEleveGEP, [&](S& s, uint32_t& c) { s.Creer(numeroFamille, c); });
    if (!famille) return AArticle.CreateWarningTransfertGEP();
  }
  const uint32_t lien = Numero(parente);
  bool reussi = true;
  // "1" and "2" select the slot of the family to fill. The kinship is written only if the
  // responsible was accepted, so a refused person does not change the kinship of the one already
  // in the slot. Without a kinship article the link is 0.
  if (legal == "1")
    reussi = AppelGarde<S>(base, [&](S& s) { s.ModifierResponsableGEP1(famille, responsable); }) &&
             AppelGarde<S>(base, [&](S& s) { s.ModifierLienParente1(famille, lien); });
  else if (legal == "2")
    reussi = AppelGarde<S>(base, [&](S& s) { s.ModifierResponsableGEP2(famille, responsable); }) &&
             AppelGarde<S>(base, [&](S& s) { s.ModifierLienParente2(famille, lien); });
  // The pupil is attached even when a slot was refused, and the && with the earlier result keeps
  // that refusal visible in the returned warning.
  reussi = AppelGarde<SE>(base, [&](SE& s) { s.ModifierResponsablesEleveGEP(eleve, famille); }) && reussi;
  return reussi ? nullptr : AArticle.CreateWarningTransfertGEP();
}

// Brings only the IdPrv of pupils already in the base; an unknown pupil is passed over without
// creation or warning. The full record is built because EleveGEPExisteDeja takes one to recognise
// the pupil.
IPtr<IErreurStatut> TraiterEleveSynchroSconet(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEEleveEleve>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FEleveGEP) return AArticle.CreateWarningTransfertGEP();
  // An empty identifier stops here, otherwise IdPrvDe would turn it into -1 and that mark would
  // replace a valid stored number.
  if (Rogne(a->GetIdPrv()).empty()) return nullptr;
  const TypeEleveGEP e = RemplirEleve(*a);
  if (!EleveGEPExisteDeja(e)) return nullptr;
  const uint32_t numero = base.FEleveGEP->NumArticleCourant();
  // An equal identifier returns before the marking, so an unchanged pupil is not put forward for
  // the transfer.
  if (base.FEleveGEP->Get(numero).IdPrv == e.IdPrv) return nullptr;
  if (!AppelGarde<SE>(base, [&](SE& s) { s.ModifierIdPrv(numero, e.IdPrv); }))
    return AArticle.CreateWarningTransfertGEP();
  base.FEleveGEP->AccederParNumero(numero);
  ModifierATraiterEleveGEPCourant(base, true);
  return nullptr;
}

IPtr<IErreurStatut> TraiterPaysSynchroSconet(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEGeoPaysNationalite>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FPays) return AArticle.CreateWarningTransfertGEP();
  const std::string libelle = Rogne(a->GetLibelleLong());
  // Unlike Pays, this treatment creates nothing: a country the base does not know is left out, and
  // only the code of a known one can change.
  if (libelle.empty() || !(AccederPaysParNom(base, libelle) || AccederPaysParNationalite(base, libelle)))
    return nullptr;
  const uint32_t pays = base.FPays->NumArticleCourant();
  if (StrCodePaysCourant(base) == a->GetCodePays()) return nullptr;
  return AppelGarde<IServicePays>(base, [&](IServicePays& s) { s.ModifierCode(pays, a->GetCodePays()); })
             ? nullptr
             : AArticle.CreateWarningTransfertGEP();
}

IPtr<IErreurStatut> TraiterDepartementSynchroSconet(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEGeoDepartement>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FDepartement) return AArticle.CreateWarningTransfertGEP();
  const std::string code = Rogne(a->GetCodeDepartementInsee()).substr(0, 3);
  // A known department is left entirely as it is, label included; only a missing code leads to a
  // creation.
  if (code.empty() || base.FDepartement->NumeroArticleDeCode(TypeChaineCourte3(code))) return nullptr;
  using S = IServiceDepartement;
  uint32_t cree = 0;
  return AppelGarde<S>(base, [&](S& s) { return s.Creer(code, a->GetLibelleLong(), cree); })
             ? nullptr
             : AArticle.CreateWarningTransfertGEP();
}

IPtr<IErreurStatut> TraiterCommuneSynchroSconet(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEEGeoCommune>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FVille || !base.FDepartement) return AArticle.CreateWarningTransfertGEP();
  const std::string libelle = Rogne(a->GetLibelleLong()).substr(0, 30);
  if (libelle.empty()) return nullptr;
  const std::string code = Rogne(a->GetCodeDepartementInsee()).substr(0, 3);
  // The number is 0 when the code is empty or unknown to the base. Departments should thus be
  // treated before communes, so that those missing from the base can be found here.
  const uint32_t departement = code.empty() ? 0 : base.FDepartement->NumeroArticleDeCode(TypeChaineCourte3(code));
  // The search goes from strict to loose: label and department together, then the label alone when
  // it designates a single town. An ambiguous label finds nothing, and the commune is passed over
  // instead of writing its code to the wrong town.
  uint32_t ville = base.FVille->NumeroArticleDeLibelleEtDepartement(TypeChaineCourte30(libelle), departement);
  if (!ville && code.empty()) ville = base.FVille->NumeroVilleUniqueDeLibelle(TypeChaineCourte30(libelle), false);
  if (!ville && !code.empty()) {
    ville = base.FVille->NumeroVilleUniqueDeLibelle(TypeChaineCourte30(libelle), true);
    // A town found by its label alone is moved to the file's department when that department is
    // known. If the move is refused the treatment stops, so the INSEE code does not go to a town
    // still placed in another department.
    if (ville && departement && base.FVille->Get(ville).NumeroDepartement != departement &&
        !AppelGarde<IServiceVille>(base, [&](IServiceVille& s) { s.ModifierDepartement(ville, departement); }))
      return nullptr;
  }
  if (!ville) return nullptr;
  const std::string insee = Rogne(a->GetCodeCommuneInsee());
  if (base.FVille->Get(ville).CodeCommuneInsee != insee)
    AppelGarde<IServiceVille>(base, [&](IServiceVille& s) { s.ModifierCodeCommuneInsee(ville, insee); });
  return nullptr;
}

IPtr<IErreurStatut> TraiterPersonneSynchroSconet(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet& AArticle) {
  auto* a = Comme<TArticleDbSconetBEERespPersonne>(AArticle);
  TBaseXiZYV& base = Base();
  if (!a || !base.FResponsableGEP) return AArticle.CreateWarningTransfertGEP();
  if (Rogne(a->GetIdPrv()).empty()) return nullptr;
  auto* adresse = a->GetAdresse();
  // The cuts to 32 here, and to 20 and 25 below, match the field lengths used by
  // RemplirResponsable; with longer texts the search would miss people whose stored values were
  // shortened.
  const std::string adresse1 = adresse ? Rogne(adresse->GetLigne1Adresse()).substr(0, 32) : std::string();
  const uint32_t civilite = Civilite(a->GetLLCivilite(), a->GetLCCivilite(), nullptr);
  if (!ChercherResponsableGEP(base, Rogne(a->GetNom()).substr(0, 20), Rogne(a->GetPrenom()).substr(0, 25), adresse1,
                              civilite))
    return nullptr;
  const uint32_t numero = base.FResponsableGEP->NumArticleCourant();
  const uint32_t idPrv = IdPrvDe(a->GetIdPrv());
  // Only a differing identifier is written. The person's other details stay as the base has them,
  // even when the file disagrees.
  if (base.FResponsableGEP->Get(numero).IdPrv == idPrv) return nullptr;
  using S = IServiceResponsableGEP;
  return AppelGarde<S>(base, [&](S& s) { s.ModifierIdPrv(numero, idPrv); }) ? nullptr
                                                                            : AArticle.CreateWarningTransfertGEP();
}

}  // namespace nv
