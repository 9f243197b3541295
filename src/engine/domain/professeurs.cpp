/*
 * Turns the teachers of a base into texts, durations and table positions. A column routine hands a
 * small lambda to one of the reading helpers below, which deal with a missing table, number 0 or
 * an absent record by returning an empty text, so the lambda only ever sees a record that was
 * read. Values computed from the timetable pass through a refresh step first and must be read
 * after it. Constraint maxima travel as optional place counts, which keeps "no teacher" apart from
 * "no limit" until the text is built. Look-ups by name position the name index and then check the
 * record found against what was asked.
 */
#include "engine/domain/professeurs.h"

#include <cmath>
#include <optional>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "engine/domain/classes.h"
#include "engine/domain/eleves_responsables.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/occupation.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_personne.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

namespace {

// The occupation marks belong to the current base: a teacher of another base is read as it stands.
void RafraichirProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  // The test is on the address of the base object: for any other base the refresh is skipped and
  // the stored values are used unchanged.
  if (BaseZyvCourante() == &ABase) RafraichirRessourceExistanteSiMarquee(TypeGenreRessource::Professeur, ANumero);
}

// The conditions are in order: the table pointer is tested before it is used, and number 0, which
// stands for "no teacher", never reaches the table. When the result is false, AProfesseur must not
// be used.
bool LireProfesseur(TBaseXiZYV& ABase, uint32_t ANumero, TypeProfesseur& AProfesseur) {
  return ABase.FProfesseur && ANumero != 0 && ABase.FProfesseur->TryGet(ANumero, AProfesseur);
}

// Gives a pointer to the table's own current article, not a copy, so it is to be used at once,
// before anything moves the table. Null covers both a missing table and a table without current
// article.
const TypeProfesseur* ProfesseurCourant(TBaseXiZYV& ABase) {
  if (!ABase.FProfesseur || ABase.FProfesseur->NumArticleCourant() == 0) return nullptr;
  return &ABase.FProfesseur->ArticleCourant();
}

// Works on a local copy of the record and calls ATexte only when the read succeeded. An empty
// result therefore does not tell a missing teacher from an empty field.
template <class F>
std::string TexteProfesseur(TBaseXiZYV& ABase, uint32_t ANumero, F ATexte) {
  TypeProfesseur professeur;
  return LireProfesseur(ABase, ANumero, professeur) ? ATexte(professeur) : std::string();
}

// Reads the current article in place, without copy and without refresh; computed values must go
// through TexteProfesseurCourantAJour instead.
template <class F>
std::string TexteProfesseurCourant(TBaseXiZYV& ABase, F ATexte) {
  const TypeProfesseur* professeur = ProfesseurCourant(ABase);
  return professeur ? ATexte(*professeur) : std::string();
}

// The current teacher read after its computed values are brought up to date.
template <class F>
std::string TexteProfesseurCourantAJour(TBaseXiZYV& ABase, F ATexte) {
  if (!ABase.FProfesseur) return {};
  // The number is kept rather than a pointer to the current article. The record is read again by
  // number after the refresh, so the text shows the refreshed values wherever the refresh left the
  // table.
  const uint32_t numero = ABase.FProfesseur->NumArticleCourant();
  if (numero == 0) return {};
  RafraichirProfesseur(ABase, numero);
  return TexteProfesseur(ABase, numero, ATexte);
}

// 0 means either no table or no current teacher. LireProfesseur refuses 0, so callers that read
// the record through it need no test of their own.
uint32_t NumeroProfesseurCourant(TBaseXiZYV& ABase) {
  return ABase.FProfesseur ? ABase.FProfesseur->NumArticleCourant() : 0;
}

// Date 0 means "not filled in"; without this test it would be printed as if it were a real day.
std::string StrDate(TDateTime ADate) { return ADate == 0 ? std::string() : DateEnChaineCourte(ADate); }

// A constraint of teacher n through the constraint queries; nullopt for a missing teacher or without them.
template <class F>
std::optional<uint32_t> ContrainteProfesseur(TBaseXiZYV& ABase, uint32_t ANumero, F ALire) {
  // The record is read only to prove that the teacher exists; the constraint itself is asked by
  // number. Without this read, the number of a missing teacher would reach the queries.
  TypeProfesseur professeur;
  if (!ABase.FRequetesContraintes || !LireProfesseur(ABase, ANumero, professeur)) return std::nullopt;
  return ALire(*ABase.FRequetesContraintes, ANumero);
}

// The two kinds of "nothing" differ here: nullopt gives an empty text, while a present value of 0
// places goes on to StrNombrePlacesEnHeures and comes out as "*".
std::string StrPlacesProfesseur(TBaseXiZYV& ABase, std::optional<uint32_t> APlaces) {
  if (!APlaces || !ABase.FParametresGrille) return {};
  return StrNombrePlacesEnHeures(ABase.FParametresGrille->DureePlace(), *APlaces);
}

// The main teacher of the current class picked by AChamp, as a name or its trimmed information.
template <class F>
std::string StrProfPrincipal(TBaseXiZYV& ABase, TypeNomEtPrenomProfesseur AForme, bool AInfos, F AChamp) {
  if (!ABase.FClasse || ABase.FClasse->NumArticleCourant() == 0) return {};
  TypeClasse classe;
  if (!ABase.FClasse->TryGet(ABase.FClasse->NumArticleCourant(), classe)) return {};
  // A class without such a main teacher holds 0 here, which LireProfesseur refuses, so the result
  // is empty.
  const uint32_t numero = AChamp(classe);
  TypeProfesseur professeur;
  if (!LireProfesseur(ABase, numero, professeur)) return {};
  if (AInfos) {
    // Trimming comes before the emptiness test, so that information made only of blanks falls back
    // to the name below instead of showing a blank cell.
    const std::string infos(Rogner(professeur.Infos.VersChaine()));
    if (!infos.empty()) return infos;
  }
  // The name form depends on the display queries and is empty without them; the information text
  // above does not need them.
  return ABase.FRequetesVisuRessource ? ABase.FRequetesVisuRessource->StrNomEtPrenomProf(professeur, AForme)
                                      : std::string();
}

}  // namespace

// Searches with a mask: a blank record with only the two key fields filled is used to position the
// name index, and the first record met there is compared with the request.
bool TProfesseur::ProfesseurDeNomPrenomExiste(TBaseXiZYV& ABase, const TypeChaineCourte30& ANom,
                                              const TypeChaineCourte16& APrenom, uint32_t& ANumProf) {
  // Cleared before any exit, so each failure leaves 0 in the caller's variable and not an older
  // number.
  ANumProf = 0;
  TXiProfesseur* table = ABase.FProfesseur;
  if (!table) return false;
  TypeProfesseur masque;
  table->ViderArticle(masque);
  masque.Nom = ANom;
  masque.Prenom = APrenom;
  auto iter = table->FIndexParNomEtPrenom->InitSearch(masque);
  TypeProfesseur trouve;
  // The search stops at the first record at or after the mask, which may be another teacher.
  // Asking for "Durand", "Luc" when only "Durand", "Marc" exists lands on Marc, and the comparison
  // of first names turns that into false.
  if (!iter.SuivantEtCopier(trouve) || !(trouve.Nom == ANom) || !(trouve.Prenom == APrenom)) return false;
  ANumProf = iter.Numero();
  return true;
}

TypeDuree TProfesseur::ApportReel(TBaseXiZYV& ABase, uint32_t ANumero) {
  // Must come before the read: AHE and Decharge are computed values, and the copy taken below
  // would otherwise keep outdated ones.
  RafraichirProfesseur(ABase, ANumero);
  TypeProfesseur p;
  if (!LireProfesseur(ABase, ANumero, p)) return TypeDuree::Create(0);
  // With a quota of 18 h, 15 h rendered, 1 h of AHE and 1 h of discharge the result is 1 h. With
  // 18 h rendered the difference falls below zero and the next line returns zero.
  const TypeDuree d = p.QuotiteService - p.QuotiteServiceRendu - p.AHE - p.Decharge;
  return d > TypeDuree::Create(0) ? d : TypeDuree::Create(0);
}

std::string TProfesseur::StrQuotiteServiceRendu(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero,
                         [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.QuotiteServiceRendu); });
}

// A successful search implies that the teachers table exists, so the second operand can use the
// pointer. On failure it is not evaluated and the table stays where it was.
bool AccederProfesseurParNomPrenom(TBaseXiZYV& ABase, const TypeChaineCourte30& ANom,
                                   const TypeChaineCourte16& APrenom) {
  uint32_t numero = 0;
  return TProfesseur::ProfesseurDeNomPrenomExiste(ABase, ANom, APrenom, numero) &&
         ABase.FProfesseur->AccederParNumero(numero);
}

bool AccederProfesseurUniqueDeNomSansPrenom(TBaseXiZYV& ABase, std::string_view ANom) {
  TXiProfesseur* table = ABase.FProfesseur;
  if (!table) return false;
  TypeProfesseur masque;
  table->ViderArticle(masque);
  // Only the name is set. The first name stays as the blank record has it, so the walk starts
  // ahead of the namesakes that have a first name.
  masque.Nom = Rogner(ANom);
  auto* index = table->FIndexParNomEtPrenom;
  auto iter = index->InitSearch(masque);
  TypeProfesseur trouve;
  uint32_t unique = 0, nombre = 0;
  // Same name as the index compares it; the walk ends at the first other name.
  while (iter.SuivantEtCopier(trouve) && index->ComparaisonArticles_(masque, trouve, 1) == 0) {
    // A namesake with a first name is passed over, not counted: one "Durand" without first name
    // beside "Durand Luc" is still unique. A second one without first name makes the request
    // ambiguous and ends the walk.
    if (trouve.Prenom.FLongueur != 0) continue;
    if (++nombre > 1) return false;
    unique = iter.Numero();
  }
  // The walk goes through the iterator and a copy; the table itself is moved only here, once
  // exactly one match is known.
  return nombre == 1 && table->AccederParNumero(unique);
}

TypeSupport TypeSupportDeChaine(std::string_view AChaine) {
  if (EgauxSansCasse(AChaine, "P") || EgauxSansCasse(AChaine, "Principal")) return TypeSupport::Principal;
  if (EgauxSansCasse(AChaine, "S") || EgauxSansCasse(AChaine, "Secondaire")) return TypeSupport::Secondaire;
  return TypeSupport::Gele;
}

std::string StrPrenomProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase, [](const TypeProfesseur& p) { return p.Prenom.VersChaine(); });
}
std::string StrAbreviationNomProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase, [](const TypeProfesseur& p) { return p.AbreviationNom.VersChaine(); });
}
std::string StrAbreviationNomProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) { return p.AbreviationNom.VersChaine(); });
}
std::string StrInfosProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase, [](const TypeProfesseur& p) { return p.Infos.VersChaine(); });
}
std::string StrQuotiteAnnuelleProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase,
                                [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.QuotiteAnnuelle); });
}
std::string StrQuotiteServiceProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase,
                                [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.QuotiteService); });
}
std::string StrMaxHeuresServicesProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(
      ABase, [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.MaxHeuresServices); });
}
std::string StrNombreHeuresP1ProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase, [](const TypeProfesseur& p) { return std::to_string(p.NombreHeuresP1); });
}
// The address is not read from the teacher record: it is asked of the person queries by number,
// hence the separate test that these queries exist.
std::string StrEMailProfesseurCourant(TBaseXiZYV& ABase) {
  const uint32_t numero = NumeroProfesseurCourant(ABase);
  if (numero == 0 || !ABase.FRequetesZYVPersonne) return {};
  return ABase.FRequetesZYVPersonne->InfosWebProfesseur(numero).Email;
}
// The record holds only the number of the civility, so the base is captured to resolve it into
// text. The capture by reference holds because the lambda is called before this function returns.
std::string StrCiviliteProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(ABase,
                                [&](const TypeProfesseur& p) { return StrNomCiviliteNumero(ABase, p.NumeroCivilite); });
}
std::string StrMatierePrefProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourant(
      ABase, [&](const TypeProfesseur& p) { return TMatiere::StrLibelle(ABase, p.NumeroMatierePref); });
}
// Weighted occupation, AHE, discharge and absence half-days take the refreshing helper, unlike the
// plain fields above. A new column showing a computed value belongs with them, or it may show
// figures from before the last timetable change.
std::string StrOccupationPondereeProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourantAJour(
      ABase, [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.OccupationPonderee); });
}
std::string StrAHEProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourantAJour(ABase, [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.AHE); });
}
std::string StrDechargeProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourantAJour(ABase,
                                     [](const TypeProfesseur& p) { return TOutilDuree::DureeEnChaine(p.Decharge); });
}
std::string StrDemiJourneesAbsenceProfesseurCourant(TBaseXiZYV& ABase) {
  return TexteProfesseurCourantAJour(ABase,
                                     [](const TypeProfesseur& p) { return std::to_string(p.DemiJourneesAbsence); });
}

std::string StrDateEntreeEchelonProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) { return StrDate(p.DateEntreeEchelon); });
}
std::string StrDateGradeProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) { return StrDate(p.DateGrade); });
}
std::string StrDateAffectationProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) { return StrDate(p.DateAffectation); });
}
std::string StrDateInspectionProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) { return StrDate(p.DateInspection); });
}

// The lambda only selects which maximum is asked; ContrainteProfesseur checks the teacher and
// StrPlacesProfesseur converts places into hours. The morning and afternoon variants below follow
// the same path.
std::string StrMaxHeuresParJourProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return StrPlacesProfesseur(ABase, ContrainteProfesseur(ABase, ANumero, [](const TRequetesContraintes& R, uint32_t N) {
                               return R.MaxHeuresParJour(TypeGenreRessource::Professeur, N);
                             }));
}
std::string StrMaxHeuresMatinProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return StrPlacesProfesseur(ABase, ContrainteProfesseur(ABase, ANumero, [](const TRequetesContraintes& R, uint32_t N) {
                               return R.MaxHeuresMatin(TypeGenreRessource::Professeur, N);
                             }));
}
std::string StrMaxHeuresApresMidiProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return StrPlacesProfesseur(ABase, ContrainteProfesseur(ABase, ANumero, [](const TRequetesContraintes& R, uint32_t N) {
                               return R.MaxHeuresApresMidi(TypeGenreRessource::Professeur, N);
                             }));
}
std::string StrMaxHeuresProfesseurCourant(TBaseXiZYV& ABase) {
  const uint32_t numero = NumeroProfesseurCourant(ABase);
  if (numero == 0) return {};
  // With places of 30 minutes, maxima of 12, 0 and 6 places give "6-*-3". The dashes are added
  // whatever the parts contain, so the position of a part tells which maximum it is.
  return StrMaxHeuresParJourProfesseur(ABase, numero) + "-" + StrMaxHeuresMatinProfesseur(ABase, numero) + "-" +
         StrMaxHeuresApresMidiProfesseur(ABase, numero);
}

std::string StrJoursEcourtesProfesseurCourant(TBaseXiZYV& ABase) {
  const uint32_t numero = NumeroProfesseurCourant(ABase);
  TypeProfesseur professeur;
  if (!ABase.FRequetesContraintes || !LireProfesseur(ABase, numero, professeur)) return {};
  // The constraints are fetched once and both halves are built from the same copy. The last
  // argument of StrJoursEcourtes selects the form: true for the earliest end, false for the latest
  // start.
  const TypeContraintesRessource c =
      ABase.FRequetesContraintes->ContraintesRessource(TypeGenreRessource::Professeur, numero);
  return StrJoursEcourtes(ABase, c.JoursEcourtesAuPlusTotGarantis, c.NombreHeuresEcourteesAuPlusTot, true) + "-" +
         StrJoursEcourtes(ABase, c.JoursEcourtesAuPlusTardGarantis, c.NombreHeuresEcourteesAuPlusTard, false);
}

std::string StrMaxDemiJourneesProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  TypeProfesseur professeur;
  if (!ABase.FRequetesContraintes || !LireProfesseur(ABase, ANumero, professeur)) return {};
  const TRequetesContraintes& R = *ABase.FRequetesContraintes;
  // A maximum of 4 mornings and 8 afternoons reads "4-*", since 8 is shown as no limit.
  return StrMaxDemiJourneesTravaillees(R.MaxMatinsTravailles(TypeGenreRessource::Professeur, ANumero)) + "-" +
         StrMaxDemiJourneesTravaillees(R.MaxApresMidisTravailles(TypeGenreRessource::Professeur, ANumero));
}

std::string StrJoursLibresProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  TypeProfesseur professeur;
  if (!ABase.FRequetesContraintes || !LireProfesseur(ABase, ANumero, professeur)) return {};
  const TRequetesContraintes& R = *ABase.FRequetesContraintes;
  // Zeros are printed as such here, not as "*": one free day and no free half-day reads "1-0".
  return std::to_string(R.JoursLibresGarantis(TypeGenreRessource::Professeur, ANumero)) + "-" +
         std::to_string(R.DemiJoursLibresGarantis(TypeGenreRessource::Professeur, ANumero));
}

std::string StrEchelonProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) {
    // Step 0 means that none is recorded, and is shown as an empty cell rather than "0".
    return p.EchelonGrade == 0 ? std::string() : std::to_string(p.EchelonGrade);
  });
}

std::string StrSupport(TypeSupport ASupport) {
  switch (ASupport) {
    case TypeSupport::Principal: return "Principal";
    case TypeSupport::Secondaire: return "Secondaire";
    case TypeSupport::Gele: return "Gelé";
  }
  // Reached only for a value outside the enumerators, which an enum can still hold, for instance
  // after a conversion from a stored number.
  return "??";
}
std::string StrSupportProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [](const TypeProfesseur& p) { return StrSupport(p.Support); });
}

std::string StrNombrePlacesEnHeures(TypeDuree ADureePlace, uint32_t ANombrePlaces) {
  // 0 places means no maximum was set, which the lists show as "*" and not as "0".
  if (ANombrePlaces == 0) return "*";
  const TypeDuree duree = TOutilDuree::NombrePlacesEnDuree(ADureePlace, ANombrePlaces);
  // The duration is converted through days in floating point, so the minutes may come out slightly
  // off a whole number; without rounding, the cast below could drop a minute and hide a whole
  // hour.
  const double minutes = std::round(duree.EnJours() * TypeDuree::UnitesMinutes);
  // Converting an infinite or undefined value to an integer has no defined result, so such a
  // duration leaves here through the ordinary duration text.
  if (!std::isfinite(minutes)) return TOutilDuree::DureeEnChaine(duree);
  const auto entieres = static_cast<int64_t>(minutes);
  // 3 places of 30 minutes make 90 minutes, 30 past the hour, so the duration text is used. 4 such
  // places make 120 minutes and give "2".
  if (entieres % 60 != 0) return TOutilDuree::DureeEnChaine(duree);
  return std::to_string(entieres / 60);
}

// 0 stays "0" here and means no half-day worked, whereas in StrNombrePlacesEnHeures it is 0 that
// means no limit.
std::string StrMaxDemiJourneesTravaillees(uint32_t ANombre) { return ANombre == 8 ? "*" : std::to_string(ANombre); }

std::string StrProfPrincipalClasseCourante(TBaseXiZYV& ABase, TypeNomEtPrenomProfesseur AForme, bool AInfos) {
  return StrProfPrincipal(ABase, AForme, AInfos, [](const TypeClasse& c) { return c.NumeroProfPrincipal; });
}
std::string StrProfPrincipal2ClasseCourante(TBaseXiZYV& ABase, TypeNomEtPrenomProfesseur AForme, bool AInfos) {
  return StrProfPrincipal(ABase, AForme, AInfos, [](const TypeClasse& c) { return c.NumeroProfPrincipal2; });
}
std::string StrProfsPrincipauxClasseCourante(TBaseXiZYV& ABase, TypeNomEtPrenomProfesseur AForme, bool AInfos,
                                             const std::string& ASeparateur) {
  const std::string premier = StrProfPrincipalClasseCourante(ABase, AForme, AInfos);
  const std::string second = StrProfPrincipal2ClasseCourante(ABase, AForme, AInfos);
  return second.empty() ? premier : premier + ASeparateur + second;
}

// This form and the ones below only choose the table; AccederParLibelle does the search, answers
// false for a null table, and changes the current article only on an exact match.
bool AccederFonctionProf(TBaseXiZYV& ABase, std::string_view ALibelle) {
  return AccederParLibelle(ABase.FFonctionProf, ALibelle);
}
bool AccederGrade(TBaseXiZYV& ABase, std::string_view ALibelle) { return AccederParLibelle(ABase.FGrade, ALibelle); }
bool AccederModaliteAffectation(TBaseXiZYV& ABase, std::string_view ALibelle) {
  return AccederParLibelle(ABase.FModaliteAffectation, ALibelle);
}
bool AccederModaliteService(TBaseXiZYV& ABase, std::string_view ALibelle) {
  return AccederParLibelle(ABase.FModaliteService, ALibelle);
}
bool AccederNatureSupport(TBaseXiZYV& ABase, std::string_view ALibelle) {
  return AccederParLibelle(ABase.FNatureSupport, ALibelle);
}

// Two reads in a row: the teacher's record gives the number of the grade, then StrLibelleDe gives
// its label. A missing teacher, a number 0 or a missing grade all end in an empty text. The other
// label routines below work the same way.
std::string StrGradeProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero,
                         [&](const TypeProfesseur& p) { return StrLibelleDe(ABase.FGrade, p.NumeroGrade); });
}
std::string StrModaliteAffectationProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [&](const TypeProfesseur& p) {
    return StrLibelleDe(ABase.FModaliteAffectation, p.NumeroModaliteAffectation);
  });
}
std::string StrModaliteServiceProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [&](const TypeProfesseur& p) {
    return StrLibelleDe(ABase.FModaliteService, p.NumeroModaliteService);
  });
}
std::string StrFonctionProfProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(
      ABase, ANumero, [&](const TypeProfesseur& p) { return StrLibelleDe(ABase.FFonctionProf, p.NumeroFonctionProf); });
}
std::string StrNatureSupportProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return TexteProfesseur(ABase, ANumero, [&](const TypeProfesseur& p) {
    return StrLibelleDe(ABase.FNatureSupport, p.NumeroNatureSupport);
  });
}

}  // namespace nv
