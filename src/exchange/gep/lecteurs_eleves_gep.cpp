// The readers of the GEP files about pupils.
#include "exchange/gep/lecteurs_eleves_gep.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services.h"

namespace nv {
namespace {
namespace lecteurs_eleves_gep_detail {

using O = TypeOptionOperationTableau;
using A = TypeGenreAnnee;

TBaseXiZYV& Base() { return BaseXiZYVCourante(); }

// Only spaces at the end go; leading ones stay. A text made of spaces alone becomes empty.
std::string RogneADroite(const std::string& ATexte) {
  const size_t fin = ATexte.find_last_not_of(' ');
  return fin == std::string::npos ? std::string() : ATexte.substr(0, fin + 1);
}
// The whole number a text holds; false for an empty text or anything else.
bool EntierDe(const std::string& ATexte, uint32_t& AValeur) {
  const std::string texte = RogneDBase(ATexte);
  AValeur = 0;
  if (texte.empty()) return false;
  for (char c : texte) {
    // The bound is tested before the multiplication: 429496728 * 10 + 9 = 4294967289 still fits in
    // 32 bits. On a refusal the value keeps the digits read so far, 12 for "12a", so callers must
    // test the result before using it.
    if (c < '0' || c > '9' || AValeur > 429496728u) return false;
    AValeur = AValeur * 10 + static_cast<uint32_t>(c - '0');
  }
  return true;
}
bool EgauxLocale(const std::string& A, const std::string& B) {
  // Two ASCII texts compare as the sequences of their characters' primary weights at the strength that
  // ignores case, so also at the one that ignores accents too: one pass without the collation.
  int resultat = 0;
  if (ComparerAsciiSansCasse(A, B, resultat)) return resultat == 0;
  return ComparerChainesLocale(A, B) == 0;
}
// Without a space the whole text is the first word, because substr takes everything when find
// fails.
std::string PremierMot(const std::string& ATexte) { return ATexte.substr(0, ATexte.find(' ')); }

// --- guardians ---------------------------------------------------------------------------------------------

struct TResponsableLu {
  TypeResponsableGEP Article;
  std::string NomComplet;  // name and first names, empty without a name
  bool AUnNom() const { return !NomComplet.empty(); }
};

// Reads one guardian of a family record under the column names given, as the two guardians have
// different columns. Telephones are not read here; ConvertirF_ERE adds them once it knows whose
// they are.
TResponsableLu LireResponsable(TFichierDBase& F, const char* ANom, const char* APrenom, const char* AAdresse,
                               const char* AAdresse2, const char* ACodePostal, const char* AVille) {
  TResponsableLu r;
  Base().FResponsableGEP->InitialiserArticle(r.Article);
  const std::string nom = ChaineDBase(F, ANom);
  // Without a name the other columns are not read, and the empty full name tells callers that this
  // guardian is absent.
  if (nom.empty()) return r;
  TypeResponsableGEP& a = r.Article;
  a.Nom = TypeChaineCourte20(RogneDBase(nom));
  a.Prenoms = TypeChaineCourte25(RogneDBase(ChaineDBase(F, APrenom)));
  // Made from the stored fields, not from the raw columns, with one space between them: this is
  // the text the contact names of the record are compared with.
  r.NomComplet = std::string(a.Nom) + " " + std::string(a.Prenoms);
  a.Adresse1 = TypeChaineCourte32(RogneDBase(ChaineDBase(F, AAdresse).substr(0, 32)));
  // The second guardian has no second address column and passes null. Unlike the first address
  // line, this one keeps its leading spaces.
  if (AAdresse2) a.Adresse2 = TypeChaineCourte32(RogneADroite(ChaineDBase(F, AAdresse2).substr(0, 32)));
  a.CodePostal = TypeChaineCourte5(ChaineDBase(F, ACodePostal));
  a.Ville = TypeChaineCourte50(ChaineDBase(F, AVille));
  return r;
}

// Exact comparison of the stored names, case and accents included. The address is left out on
// purpose of identity, so a guardian who has moved is still the same person.
bool MemePersonne(const TypeResponsableGEP& A, const TypeResponsableGEP& B) {
  return std::string(A.Nom) == std::string(B.Nom) && std::string(A.Prenoms) == std::string(B.Prenoms);
}

// The guardian updated from the record: the fields a look-up does not take, one call each.
void CompleterResponsable(uint32_t ANumero, const TypeResponsableGEP& R) {
  // The first address line is missing here because TrouverOuCreerResponsableGEP searches by it, so
  // it is already right; MettreAJourResponsableGEPCourant writes it itself. Values are passed on
  // even when empty.
  TBaseXiZYV& base = Base();
  using S = IServiceResponsableGEP;
  AppelGarde<S>(base, [&](S& s) { s.ModifierAdresse2(ANumero, std::string(R.Adresse2)); });
  AppelGarde<S>(base, [&](S& s) { s.ModifierCodePostal(ANumero, std::string(R.CodePostal)); });
  AppelGarde<S>(base, [&](S& s) { s.ModifierVille(ANumero, std::string(R.Ville)); });
  AppelGarde<S>(base, [&](S& s) { s.ModifierTelephone(ANumero, std::string(R.Telephone)); });
  AppelGarde<S>(base, [&](S& s) { s.ModifierTelephonePortable(ANumero, std::string(R.TelephonePortable)); });
}

// The guardian of a family's slot kept, moved or replaced by the records read (see ConvertirF_ERE).
void ReprendreResponsable(uint32_t AAncien, const TResponsableLu& AMeme, const TResponsableLu& AAutre,
                          uint32_t& AMemePlace, uint32_t& AAutrePlace) {
  // The caller runs this once per old slot, swapping the arguments for the second. With old slots
  // Martin, Durand and a record naming Durand, Martin, the first call puts Martin's number in the
  // second place and the second call puts Durand's in the first: both are kept and nobody is
  // created.
  TXiResponsableGEP& responsables = *Base().FResponsableGEP;
  if (AAncien && responsables.Existe(AAncien)) {
    const TypeResponsableGEP ancien = responsables.Get(AAncien);
    if (AMeme.AUnNom() && MemePersonne(ancien, AMeme.Article)) {
      // MettreAJourResponsableGEPCourant works on the current article, so the old guardian must be
      // made current first.
      responsables.AccederParNumero(AAncien);
      MettreAJourResponsableGEPCourant(AMeme.Article);
      AMemePlace = AAncien;
      return;
    }
    // The old guardian now stands in the other column of the record. Only that place is filled;
    // this slot's own place stays as it was, for the next call or for the caller to fill.
    if (AAutre.AUnNom() && MemePersonne(ancien, AAutre.Article)) {
      responsables.AccederParNumero(AAncien);
      MettreAJourResponsableGEPCourant(AAutre.Article);
      AAutrePlace = AAncien;
      return;
    }
  }
  // Reached when the old slot is empty or its guardian matches neither person. A place already
  // filled by the other slot's call is not overwritten.
  if (!AMemePlace && AMeme.AUnNom()) AMemePlace = TrouverOuCreerResponsableGEP(AMeme.Article);
}

// --- pupils ------------------------------------------------------------------------------------------------

// The whole division of the current establishment named so: the tolerant look-up, then the name
// right-trimmed and upper-cased.
uint32_t DivisionDeCode(const std::string& ACode) {
  TBaseXiZYV& base = Base();
  // The tolerant look-up leaves the division it finds as the current article, from which the
  // number is taken.
  if (AccederDivisionGEPParNomSouple(ACode)) return base.FDivisionGEP->NumArticleCourant();
  // Only case is evened out here: the code must arrive without trailing spaces, as ConvertirF_ELE
  // passes it, because the names it is compared with are trimmed.
  const std::string cherche = MajusculesAscii(ACode);
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  for (uint32_t n : base.FDivisionGEP->NumerosArticles()) {
    const TypeDivisionGEP d = base.FDivisionGEP->Get(n);
    // Parts of a division are skipped, and so is a division of the same name in another
    // establishment.
    if (!d.Partie && d.NumeroEtablissementBase == etablissement &&
        MajusculesAscii(RogneADroite(std::string(d.Nom))) == cherche)
      return n;
  }
  return 0;
}

// Exact match on the code; 0 when the base has no country table or no country has this code.
uint32_t PaysDeCode(const std::string& ACode) {
  TXiPays* pays = Base().FPays;
  if (!pays) return 0;
  for (uint32_t n : pays->NumerosArticles())
    if (std::string(pays->Get(n).Code) == ACode) return n;
  return 0;
}

uint32_t RegimeDeCode(const std::string& ACode) {
  TXiRegimeEleve* regimes = Base().FRegimeEleve;
  // An empty code is refused first, otherwise it would match a regime whose own code is empty.
  if (ACode.empty() || !regimes) return 0;
  for (uint32_t n : regimes->NumerosArticles())
    if (regimes->Get(n).CodeSconet == ACode) return n;
  return 0;
}

// The family's guardians get the civility of their link to the pupil.
void LierResponsables(TFichierDBase& F, uint32_t AFamille) {
  TBaseXiZYV& base = Base();
  // The slots and the link columns go in parallel: the first column gives the civility of the
  // first guardian, the second that of the second. An empty slot is skipped, while an unknown link
  // code gives 0, which is passed on as well.
  const TypeResponsablesEleveGEP famille = base.FResponsablesEleveGEP->Get(AFamille);
  const uint32_t responsables[2] = {famille.NumeroResponsableGEP1, famille.NumeroResponsableGEP2};
  for (int i = 0; i < 2; ++i) {
    if (!responsables[i]) continue;
    const uint32_t civilite = CiviliteDeCode(ChaineDBase(F, ChampsLienResponsables[i]));
    AppelGarde<IServiceResponsableGEP>(
        base, [&](IServiceResponsableGEP& S) { S.ModifierCivilite(responsables[i], civilite); });
  }
}

void MarquerATraiter(uint32_t AEleve) {
  TXiEleveGEP& eleves = *Base().FEleveGEP;
  if (!eleves.Existe(AEleve)) return;
  TypeEleveGEP eleve = eleves.Get(AEleve);
  // A pupil already marked is not written again.
  if (eleve.ATraiter) return;
  eleve.ATraiter = true;
  eleves.ModifierArticle(AEleve, eleve);
}

// The pupil found updated from the record, field by field.
void MettreAJourEleve(uint32_t N, const TypeEleveGEP& E) {
  TBaseXiZYV& base = Base();
  // The old values serve to call the service for the name, first name and birth date only when
  // they differ. The other fields are passed on each time, even when the record gave an empty text
  // or 0.
  const TypeEleveGEP ancien = base.FEleveGEP->Get(N);
  using S = IServiceEleveGEP;
  const auto appel = [&](auto AAppel) { AppelGarde<S>(base, AAppel); };
  if (std::string(ancien.Nom) != std::string(E.Nom)) appel([&](S& s) { s.ModifierNom(N, std::string(E.Nom)); });
  if (std::string(ancien.Prenom) != std::string(E.Prenom))
    appel([&](S& s) { s.ModifierPrenom(N, std::string(E.Prenom)); });
  if (ancien.InfoNaissance.Date != E.InfoNaissance.Date) appel([&](S& s) { s.ModifierDate(N, E.InfoNaissance.Date); });
  // The class level, the repeating flag and the regime are held per year; only those of the
  // current year are touched.
  const TypeInfoAnnee& annee = E.InfosAnnees[A::IA_EnCours];
  appel([&](S& s) { s.ModifierNumeroDansEtablissement(N, std::string(E.NumeroDansEtablissement)); });
  appel([&](S& s) { s.ModifierResponsablesEleveGEP(N, E.NumeroResponsablesEleveGEP); });
  appel([&](S& s) { s.ModifierNumeroNational(N, std::string(E.NumeroNational)); });
  appel([&](S& s) { s.ModifierVilleNaissance(N, E.InfoNaissance.NumeroVilleNaissance); });
  appel([&](S& s) { s.ModifierPaysNationalite(N, E.InfoNaissance.NumeroPaysNat); });
  appel([&](S& s) { s.ModifierPaysNaissance(N, E.InfoNaissance.NumeroPaysNaissance); });
  appel([&](S& s) { s.ModifierSexe(N, E.InfoNaissance.Sexe); });
  appel([&](S& s) { s.ModifierMEFGEP(N, annee.NumeroMEF, A::IA_EnCours); });
  appel([&](S& s) { s.ModifierRedoublant(N, annee.Redoublant, A::IA_EnCours); });
  appel([&](S& s) { s.ModifierDivisionGEP(N, E.NumeroDivision); });
  appel([&](S& s) { s.ModifierRegimeEleve(N, annee.NumeroRegimeEleve, A::IA_EnCours); });
}

// The pupil's options: its subjects deleted, then those of "ELEOPT1" to "ELEOPT12" up to the first
// empty one, each a GEP subject of the current establishment by its code.
void ConvertirOptionsEleve(TFichierDBase& F, uint32_t AEleve) {
  TBaseXiZYV& base = Base();
  // The list is taken before the deletion, and the service gets it whole; an error on one link
  // does not stop the others from being deleted.
  const TCardinalDynArray anciennes = base.FRelationMatiereEleveGEP->NumerosArticlesDEleveGEPNumero(AEleve);
  using S = IServiceRelationMatiereEleveGEP;
  AppelGardeTableau<S>(base, anciennes, [&](S& s) { return s.SupprimerTableau(anciennes, O::OOT_ContinuerSiErreur); });
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  for (uint32_t i = 1; i <= 12; ++i) {
    const std::string code = ChaineDBase(F, "ELEOPT" + std::to_string(i)).substr(0, 6);
    // The columns are taken as filled from the first on, so the first empty one ends the options.
    if (code.empty()) break;
    // An unknown code is skipped but its rank stays used: when the second of three codes is
    // unknown, the links are made with ranks 1 and 3.
    if (!ChercherMatiereGEPParEtablissementEtCode(etablissement, code)) continue;
    const uint32_t matiere = base.FMatiereGEP->NumArticleCourant();
    AppelGarde<S>(base, [&](S& s) {
      uint32_t cree = 0;
      s.Creer(i, AEleve, matiere, TypeModaliteDElection::SansModalite, cree);
    });
  }
}

}  // namespace lecteurs_eleves_gep_detail
}  // namespace

namespace leg = lecteurs_eleves_gep_detail;

// Finds a guardian by name, first names, first address line and civility, and completes it, or
// creates it from the record. The guardian table must exist; ConvertirF_ERE tests it beforehand.
uint32_t TrouverOuCreerResponsableGEP(const TypeResponsableGEP& R) {
  TBaseXiZYV& base = leg::Base();
  TXiResponsableGEP& responsables = *base.FResponsableGEP;
  const auto chercher = [&](uint32_t ACivilite) {
    return responsables.TrouverNumeroDeNomEtPrenom(std::string(R.Nom), std::string(R.Prenoms), std::string(R.Adresse1),
                                                   ACivilite, false);
  };
  uint32_t trouve = chercher(R.NumeroCivilite);
  // The family file carries no civility, while LierResponsables sets one later from the pupil's
  // record. A guardian from an earlier reading can therefore be stored under any civility, and
  // each is tried before a new one is created.
  if (!trouve && base.FCivilite)
    for (uint32_t civilite : base.FCivilite->NumerosArticles())
      if ((trouve = chercher(civilite)) != 0) break;
  if (trouve) {
    leg::CompleterResponsable(trouve, R);
    return trouve;
  }
  TypeResponsableGEP modele = R;
  return AppelGardeCreation<IServiceResponsableGEP>(
      base, responsables, [&](IServiceResponsableGEP& S, uint32_t& ACree) { S.CreerSurModele(modele, ACree); });
}

void MettreAJourResponsableGEPCourant(const TypeResponsableGEP& R) {
  TBaseXiZYV& base = leg::Base();
  // The number is read once, and the calls below go by it rather than by the current article.
  // Without a current article nothing is done.
  const uint32_t n = base.FResponsableGEP->NumArticleCourant();
  if (!n) return;
  AppelGarde<IServiceResponsableGEP>(
      base, [&](IServiceResponsableGEP& S) { S.ModifierAdresse1(n, std::string(R.Adresse1)); });
  leg::CompleterResponsable(n, R);
}

// Only "0", "1" and "2" have a civility, found by its predefined origin. Other texts, the empty
// one included, give 0, as does a base without civilities.
uint32_t CiviliteDeCode(const std::string& ACode) {
  TXiCivilite* civilites = leg::Base().FCivilite;
  if (!civilites) return 0;
  using C = TypeOrigineCreationCivilite;
  const std::string code = RogneDBase(ACode);
  if (code == "0") return civilites->NumeroArticleDOrigineCreationSaufUtilisateur(C::OCC_Pre_MonsieurMadame);
  if (code == "1") return civilites->NumeroArticleDOrigineCreationSaufUtilisateur(C::OCC_Pre_Monsieur);
  if (code == "2") return civilites->NumeroArticleDOrigineCreationSaufUtilisateur(C::OCC_Pre_Madame);
  return 0;
}

// Looks for the pupil from the surest key to the loosest: national number, number in the
// establishment, exact identity, then homonyms born the same day. A pupil found is left as the
// current article, which ConvertirF_ELE reads straight afterwards. The order counts, since the
// first success ends the search.
bool EleveGEPExisteDeja(const TypeEleveGEP& E) {
  TXiEleveGEP& eleves = *leg::Base().FEleveGEP;
  const std::string nom = std::string(E.Nom);
  const std::string prenom = std::string(E.Prenom);
  const std::string national = std::string(E.NumeroNational);
  const std::string numero = std::string(E.NumeroDansEtablissement);
  const TDateTime date = E.InfoNaissance.Date;
  // The first pupil by number that meets the test among those the index holds equal to the mask on
  // its first ANiveau fields: an index holds every pupil, and its comparison never parts equal texts,
  // so no pupil that meets the test is missed and a search costs no walk of the table.
  const auto premier = [&](TIndexComparaison<TypeEleveGEP>& AIndex, const TypeEleveGEP& AMasque, int32_t ANiveau,
                           auto ATest) -> uint32_t {
    uint32_t trouve = 0;
    // Indexes may treat as equal texts that differ by case, so the exact test decides. Keeping the
    // lowest number makes the result independent of the index order.
    for (uint32_t n : AIndex.NumerosEgaux(&AMasque, ANiveau))
      if ((trouve == 0 || n < trouve) && ATest(*eleves.Contenu(n))) trouve = n;
    return trouve;
  };
  TypeEleveGEP masque{};
  // The national number is enough by itself: no name or date is compared. An empty one is not
  // searched, or it would match pupils who have none.
  if (!national.empty()) {
    masque.NumeroNational = E.NumeroNational;
    if (const uint32_t n = premier(*eleves.FIndexParNumeroNational, masque, 0,
                                   [&](const TypeEleveGEP& e) { return std::string(e.NumeroNational) == national; }))
      return eleves.AccederParNumero(n);
  }
  if (!numero.empty()) {
    masque.NumeroDansEtablissement = E.NumeroDansEtablissement;
    if (const uint32_t n = premier(*eleves.FIndexParNumeroDansEtablissement, masque, 0, [&](const TypeEleveGEP& e) {
          return std::string(e.NumeroDansEtablissement) == numero;
        })) {
      const TypeEleveGEP& e = *eleves.Contenu(n);
      // The number in the establishment needs two agreements out of three. Same name and birth
      // date with a corrected first name gives 2 and is accepted; the same name alone gives 1, and
      // the search goes on with the identity.
      const int accords = static_cast<int>(leg::EgauxLocale(std::string(e.Nom), nom)) +
                          static_cast<int>(leg::EgauxLocale(std::string(e.Prenom), prenom)) +
                          static_cast<int>(e.InfoNaissance.Date == date);
      if (accords >= 2) return eleves.AccederParNumero(n);
    }
  }
  masque.Nom = E.Nom;
  masque.Prenom = E.Prenom;
  masque.InfoNaissance.Date = date;
  if (const uint32_t n = premier(*eleves.FIndexParNomPrenomEtDate, masque, 0, [&](const TypeEleveGEP& e) {
        return std::string(e.Nom) == nom && std::string(e.Prenom) == prenom && e.InfoNaissance.Date == date;
      }))
    return eleves.AccederParNumero(n);
  // The homonyms of the same birth date in first-name order: the first name, or its first word.
  const std::string nomAscii = ConvertirSelonEncodage(nom, *EncodageDepuisPageDeCode(20127));
  std::vector<std::pair<std::string, uint32_t>> homonymes;
  // The result says whether the name matches, not whether the pupil was kept: a homonym born on
  // another day must not stop the walk along the index. Only those with the same birth date enter
  // the list.
  const auto homonyme = [&](uint32_t ANumero) {
    const TypeEleveGEP& e = *eleves.Contenu(ANumero);
    if (!leg::EgauxLocale(std::string(e.Nom), nomAscii)) return false;
    if (e.InfoNaissance.Date == date) homonymes.emplace_back(std::string(e.Prenom), ANumero);
    return true;
  };
  // Cleared so that the first name, the date and the numbers of the earlier searches do not weigh
  // on the place sought: only the name counts.
  masque = TypeEleveGEP{};
  masque.Nom = nomAscii;
  // The stored field has a limited length. If the converted name does not come back whole, its
  // place in the index would be that of a shortened name.
  if (std::string(masque.Nom) == nomAscii) {
    // The index orders the names ignoring case, level by level of the collation: the names equal to
    // this one ignoring case and accents stand in one run around the place this name takes, walked
    // from there both ways.
    TIndexComparaison<TypeEleveGEP>& index = *eleves.FIndexParNomPrenomEtDate;
    // Ranks start at 1. With five pupils and place 3, the first loop looks at 2 then 1, the second
    // at 3, 4 and 5, each stopping at the first different name, so no pupil is listed twice. A
    // place past the last rank leaves the second loop empty.
    const uint32_t place = index.RangArticle(&masque, 0, 1), dernier = index.NombreArticlesIndex();
    for (uint32_t rang = place; rang > 1 && homonyme(index.NumeroDuRang(rang - 1)); --rang) {
    }
    for (uint32_t rang = place; rang <= dernier && homonyme(index.NumeroDuRang(rang)); ++rang) {
    }
  } else {
    // A name the record cannot hold whole: every pupil is compared.
    for (uint32_t n : eleves.NumerosArticles()) homonyme(n);
  }
  // The list comes in walking order, so it is sorted by first name, then by number, to make the
  // choice below the same whatever way it was filled.
  std::sort(homonymes.begin(), homonymes.end(), [](const auto& A, const auto& B) {
    const int c = ComparerChainesLocale(A.first, B.first);
    return c != 0 ? c < 0 : A.second < B.second;
  });
  // The first in this order that passes either test is taken. "Anne Marie" and "Anne" match by
  // their first word, whereas "Anne-Marie" does not, as only a space ends a word.
  for (const auto& [autrePrenom, n] : homonymes)
    if (autrePrenom == prenom || leg::PremierMot(autrePrenom) == leg::PremierMot(prenom))
      return eleves.AccederParNumero(n);
  return false;
}

// Turns one family record into its guardians and the family that links them. The result is false
// on each path, so it does not tell a stored record from one left out.
bool ConvertirF_ERE(TContexteLecteurGEP&, TFichierDBase& F) {
  TBaseXiZYV& base = leg::Base();
  if (!base.FResponsableGEP || !base.FResponsablesEleveGEP) return false;
  leg::TResponsableLu r1 = leg::LireResponsable(F, "ERENOM", "EREPRE", "EREADR", "EREADRS", "ERECLD", "ERELCOM");
  leg::TResponsableLu r2 = leg::LireResponsable(F, "EREANOM", "EREAPRE", "EREAADR", nullptr, "EREACLD", "EREALCOM");
  // Each of the three contacts carries a name and two telephones, given to the guardian whose full
  // name is the same. The first guardian wins if both match, and a contact who is neither is
  // ignored. When two contacts name the same guardian, the telephones of the later one stay.
  for (int k = 1; k <= 3; ++k) {
    const std::string nom = ChaineDBase(F, "ERENP" + std::to_string(k));
    leg::TResponsableLu* r = r1.AUnNom() && leg::EgauxLocale(nom, r1.NomComplet)   ? &r1
                             : r2.AUnNom() && leg::EgauxLocale(nom, r2.NomComplet) ? &r2
                                                                                   : nullptr;
    if (!r) continue;
    r->Article.Telephone = TypeChaineCourte20(ChaineDBase(F, "EREPP" + std::to_string(k)));
    r->Article.TelephonePortable = TypeChaineCourte20(ChaineDBase(F, "EREEP" + std::to_string(k)));
  }
  uint32_t famille = 0;
  // Tested before the first write: a record whose family number is empty, zero or not a whole
  // number creates neither guardian nor family.
  if (!leg::EntierDe(ChaineDBase(F, "ERENO"), famille) || famille == 0) return false;
  using S = IServiceResponsablesEleveGEP;
  // Creation is tried first, and a result of 0 leads to the search for a family already there
  // under this number.
  const uint32_t creee =
      AppelGardeCreation<S>(base, *base.FResponsablesEleveGEP, [&](S& s, uint32_t& ACree) { s.Creer(famille, ACree); });
  uint32_t g1 = 0, g2 = 0;
  uint32_t n = creee;
  if (creee) {
    if (r1.AUnNom()) g1 = TrouverOuCreerResponsableGEP(r1.Article);
    if (r2.AUnNom()) g2 = TrouverOuCreerResponsableGEP(r2.Article);
  } else {
    // Neither created nor found: the record is given up before a guardian is touched.
    if (!ChercherResponsablesEleveGEP(famille)) return false;
    n = base.FResponsablesEleveGEP->NumArticleCourant();
    // Both old slots are read before the guardians are handled, so the second call still works
    // from the family as it stood.
    const TypeResponsablesEleveGEP ancienne = base.FResponsablesEleveGEP->Get(n);
    leg::ReprendreResponsable(ancienne.NumeroResponsableGEP1, r1, r2, g1, g2);
    leg::ReprendreResponsable(ancienne.NumeroResponsableGEP2, r2, r1, g2, g1);
    // Fills a place left at 0 when an old guardian went to the other slot. With old slot 1 holding
    // the record's second guardian, the second place is set and the first still waits for the
    // record's first guardian.
    if (!g1 && r1.AUnNom()) g1 = TrouverOuCreerResponsableGEP(r1.Article);
    if (!g2 && r2.AUnNom()) g2 = TrouverOuCreerResponsableGEP(r2.Article);
  }
  // Written even when 0: a guardian the record no longer names is taken out of the family, though
  // not deleted from the guardian table.
  AppelGarde<S>(base, [&](S& s) { s.ModifierResponsableGEP1(n, g1); });
  AppelGarde<S>(base, [&](S& s) { s.ModifierResponsableGEP2(n, g2); });
  return false;
}

// Builds a whole pupil from the record, then updates the one EleveGEPExisteDeja finds or creates a
// new one. Divisions, families and subjects are only searched here, so they must be in the base
// beforehand; a link that is not found stays unset.
bool ConvertirF_ELE(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = leg::Base();
  // A record with a date in "ELEDSE" is left out.
  if (!base.FEleveGEP || DateDBase(F, "ELEDSE") != 0) return false;
  TypeEleveGEP e;
  base.FEleveGEP->InitialiserArticle(e);
  const std::string numero = ChaineDBase(F, "ELENOET");
  if (numero.empty()) return false;
  e.NumeroDansEtablissement = TypeChaineCourte11(numero);
  const std::string nom = RogneDBase(ChaineDBase(F, "ELENOM"));
  const std::string prenom = RogneDBase(ChaineDBase(F, "ELEPRE"));
  if (nom.empty() || prenom.empty()) return false;
  e.Nom = TypeChaineCourte25(nom);
  e.Prenom = TypeChaineCourte25(prenom);
  e.NumeroNational = TypeChaineCourte16(ChaineDBase(F, "ELENONAT"));
  e.InfoNaissance.Date = DateDBase(F, "ELEDATNAIS");
  // The birth date is required, as the name: the searches by identity rest on it.
  if (e.InfoNaissance.Date == 0) return false;
  // Only "F" gives true; an empty or different value counts as the other sex.
  e.InfoNaissance.Sexe = ChaineDBase(F, "ELESEXE") == "F";
  // A town found or created becomes the current article, from which its number is read. The town
  // table is tested last because it is only needed for that.
  if (TrouverOuCreerVille(TypeChaineCourte30(ChaineDBase(F, "ELELNAIS")),
                          TypeChaineCourte3(ChaineDBase(F, "ELEDEPNAIS"))) &&
      base.FVille)
    e.InfoNaissance.NumeroVilleNaissance = base.FVille->NumArticleCourant();
  const std::string nationalite = ChaineDBase(F, "ELENAT").substr(0, 3);
  if (!nationalite.empty())
    if (const uint32_t pays = leg::PaysDeCode(nationalite)) {
      e.InfoNaissance.NumeroPaysNat = pays;
      e.InfoNaissance.NumeroPaysNaissance = pays;
    }
  TypeInfoAnnee& annee = e.InfosAnnees[TypeGenreAnnee::IA_EnCours];
  annee.Redoublant = ChaineDBase(F, "ELEDOUBL") == "O";
  const std::string division = leg::RogneADroite(ChaineDBase(F, "DIVCOD"));
  if (!division.empty()) e.NumeroDivision = leg::DivisionDeCode(division);
  const std::string mef = ChaineDBase(F, "MEFLCF").substr(0, 6);
  // The class level is identified by two codes together, cut to 6 and 5 characters.
  if (!mef.empty() && base.FMEFGEP)
    annee.NumeroMEF = base.FMEFGEP->NumeroArticleDeMEFsGEPParCodeEtCode2(
        TypeChaineCourte6(mef), TypeChaineCourte5(ChaineDBase(F, "MEFLCM").substr(0, 5)));
  annee.NumeroRegimeEleve = leg::RegimeDeCode(ChaineDBase(F, "ELEREG"));
  const std::string famille = RogneDBase(ChaineDBase(F, "ERENO"));
  uint32_t numeroFamille = 0;
  // An empty or "0" family means no guardians. A number that is not whole is ignored without
  // rejecting the pupil, unlike in ConvertirF_EAG.
  if (!famille.empty() && famille != "0" && leg::EntierDe(famille, numeroFamille) && base.FResponsablesEleveGEP) {
    TXiResponsablesEleveGEP& familles = *base.FResponsablesEleveGEP;
    // The search moves the current family, so it is saved before and restored after, whether or
    // not the family is found.
    familles.SauverCourant();
    if (ChercherResponsablesEleveGEP(numeroFamille)) {
      e.NumeroResponsablesEleveGEP = familles.NumArticleCourant();
      // The link codes are in the pupil's record, not in the family's, hence the civilities set
      // from here. This happens before the pupil is stored.
      leg::LierResponsables(F, e.NumeroResponsablesEleveGEP);
    }
    familles.RestaurerCourant();
  }
  uint32_t eleve = 0;
  if (EleveGEPExisteDeja(e)) {
    eleve = base.FEleveGEP->NumArticleCourant();
    leg::MettreAJourEleve(eleve, e);
    leg::MarquerATraiter(eleve);
    // The old group links are deleted only if the folder has the file that makes them again;
    // without it they are kept. The pupils must therefore be read before F_EAG.DBF, or the links
    // just made would be deleted.
    if (C.Lecture.FichierTrouve("F_EAG.DBF") && base.FRelationGroupeEleveGEP) {
      const TCardinalDynArray groupes = base.FRelationGroupeEleveGEP->NumerosArticlesDEleveGEPNumero(eleve);
      AppelGardeTableau<IServiceRelationGroupeEleveGEP>(base, groupes, [&](IServiceRelationGroupeEleveGEP& S) {
        return S.SupprimerTableau(groupes, leg::O::OOT_ContinuerSiErreur);
      });
    }
  } else {
    eleve = AppelGardeCreation<IServiceEleveGEP>(
        base, *base.FEleveGEP, [&](IServiceEleveGEP& S, uint32_t& ACree) { S.CreerSurModele(e, ACree); });
    // Without a pupil there is nothing to mark or to attach options to.
    if (!eleve) return false;
    leg::MarquerATraiter(eleve);
  }
  // Done for a new pupil as for an updated one, since the options need the pupil's number.
  if (base.FRelationMatiereEleveGEP) leg::ConvertirOptionsEleve(F, eleve);
  return false;
}

// Links one pupil to one group. The pupil must already be in the table, so this file has to be
// read after F_ELE.DBF; a pupil or group that is not found leaves the record without effect.
bool ConvertirF_EAG(TContexteLecteurGEP& C, TFichierDBase& F) {
  TBaseXiZYV& base = leg::Base();
  const std::string texte = RogneDBase(ChaineDBase(F, "ELENOET"));
  uint32_t numero = 0;
  // A text such as "12A" raises an error, whereas an empty one leaves the number at 0 and the
  // record is skipped below.
  if (!texte.empty() && !leg::EntierDe(texte, numero))
    throw EConvertError("'" + texte + "' n'est pas une valeur entière correcte");
  const std::string groupe = leg::RogneADroite(ChaineDBase(F, "GROCOD"));
  if (numero == 0 || groupe.empty() || !base.FEleveGEP || !base.FRelationGroupeEleveGEP) return false;
  TXiEleveGEP& eleves = *base.FEleveGEP;
  uint32_t eleve = 0;
  // The numbers are compared as trimmed texts, not by value: "0012" does not find "12". The first
  // pupil met is taken.
  for (uint32_t n : eleves.NumerosArticles())
    if (RogneDBase(std::string(eleves.Get(n).NumeroDansEtablissement)) == texte) {
      eleve = n;
      break;
    }
  if (!eleve) return false;
  eleves.SauverCourant();
  // Restores the current pupil from its destructor, so that each return below, and an exception
  // from a service, puts it back.
  struct TRestaurer {
    TXiEleveGEP& Eleves;
    ~TRestaurer() { Eleves.RestaurerCourant(); }
  } restaurer{eleves};
  if (!AccederGroupeGEPParNomSouple(groupe)) return false;
  const uint32_t numeroGroupe = base.FGroupeGEP->NumArticleCourant();
  const TypeEleveGEP e = eleves.Get(eleve);
  // The option is masked out, so the test holds for the import alone, with or without it. Combined
  // with another processing, such as the update, the mode is no longer equal and the link is made
  // without this check.
  if ((C.Lecture.ModesTraitementGEP & ~TGOptionSconet) == TGImporterEleves && base.FEleve) {
    for (uint32_t n : base.FEleve->NumerosArticles()) {
      const TypeEleve autre = base.FEleve->Get(n);
      // The base already has a pupil of the same name, first name and birth date: in a plain
      // import that pupil gets no group link.
      if (std::string(autre.Nom) == std::string(e.Nom) && std::string(autre.Prenom) == std::string(e.Prenom) &&
          autre.InfoNaissance.Date == e.InfoNaissance.Date)
        return false;
    }
  }
  AppelGarde<IServiceRelationGroupeEleveGEP>(base, [&](IServiceRelationGroupeEleveGEP& S) {
    uint32_t cree = 0;
    S.Creer(eleve, numeroGroupe, cree);
  });
  return false;
}

void DefinirLecteursElevesGEP(TContexteLecteurGEP& AContexte) {
  // The readers registered below keep this pointer, so the context must live as long as the
  // reading may call them.
  TContexteLecteurGEP* c = &AContexte;
  const auto lecteur = [c](bool (*AConvertir)(TContexteLecteurGEP&, TFichierDBase&)) -> TypeActionDBase {
    // The pointer and the function are captured by value, because the outer lambda and its
    // parameter are gone when a record is read.
    return [c, AConvertir](TFichierDBase& F) { return AConvertir(*c, F); };
  };
  TLectureGEP& l = AContexte.Lecture;
  l.DefinirLecteur("F_ERE.DBF", lecteur(&ConvertirF_ERE));
  l.DefinirLecteur("F_ELE.DBF", lecteur(&ConvertirF_ELE));
  l.DefinirLecteur("F_EAG.DBF", lecteur(&ConvertirF_EAG));
}

}  // namespace nv
