// The teacher list's columns: one row of routines per catalogue column, and the text and sort rules over
// them.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/date_heure.h"
#include "core/textes_traduits.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/accumulateurs_statistiques.h"
#include "engine/domain/colonnes_listes.h"
#include "engine/domain/conseils.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/familles.h"
#include "engine/domain/occupation.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/professeurs.h"
#include "engine/domain/salles.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/taux_occupation.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/requetes_authentifiant.h"
#include "model/params/requetes_modification_ressource.h"
#include "model/params/requetes_visu_cours.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {
namespace {
namespace cellules_professeurs {

using G = TypeGenreRessource;

// TryGet's answer is ignored on purpose of the callers' simplicity: with no teacher table they get
// the value-initialised record, and read its fields without a presence check of their own.
TypeProfesseur ProfesseurColonne(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  TypeProfesseur p{};
  if (ABase.FProfesseur) ABase.FProfesseur->TryGet(AProfesseur, p);
  return p;
}

// The first GEP teacher the teacher is linked to (in link order); an empty record when none.
TypeProfesseurGEP ProfesseurGEPColonne(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  // Both tables are needed, the links to find the number and the GEP table to read the record, so
  // the absence of either gives the empty record.
  TypeProfesseurGEP gep{};
  if (!ABase.FRelationProfesseurProfesseurGEP || !ABase.FProfesseurGEP) return gep;
  for (uint32_t lien : ABase.FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurNumero(AProfesseur)) {
    TypeRelationProfesseurProfesseurGEP relation{};
    // A link that cannot be read, that carries number 0 or whose GEP record cannot be read is
    // passed over and the next one is tried, so one stale link does not hide a later good one.
    if (ABase.FRelationProfesseurProfesseurGEP->TryGet(lien, relation) && relation.NumeroProfesseurGEP != 0 &&
        ABase.FProfesseurGEP->TryGet(relation.NumeroProfesseurGEP, gep))
      return gep;
  }
  // A fresh record is returned instead of gep, so nothing that a failed TryGet may have left in
  // gep reaches the cell.
  return TypeProfesseurGEP{};
}

// Two steps lead to the constraints: the teacher's record gives NumeroContraintes, which gives the
// constraints record. Number 0 means the teacher has none, and the value-initialised record comes
// back.
TypeContraintesProfesseur ContraintesColonne(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  TypeContraintesProfesseur c{};
  const TypeProfesseur p = ProfesseurColonne(ABase, AProfesseur);
  if (ABase.FContraintesProfesseur && p.NumeroContraintes != 0)
    ABase.FContraintesProfesseur->TryGet(p.NumeroContraintes, c);
  return c;
}

// A routine of the model on the current teacher, with the teacher table put on the row's teacher and
// put back afterwards; the empty text for a missing teacher.
template <std::string (*Routine)(TBaseXiZYV&)>
std::string SurProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  // The saver must be built before Positionner moves the table. It is destroyed after the return
  // value has been made, so the routine still sees the row's teacher and the caller gets its own
  // current teacher back, also when the teacher is missing or the routine throws.
  TSauvegardeCourants sauvegarde({ABase.FProfesseur});
  if (!Positionner(ABase.FProfesseur, AProfesseur)) return {};
  return Routine(ABase);
}

// Put in the ZeroEstVide slot, it says that a zero is a real value: ValeurTriDescripteurProfesseur
// then keeps 0 instead of replacing it with ValeurTriMaximale. In a row without an Entier routine,
// such as ColProfSta, it gives each teacher the same sort value, 0.
bool JamaisVideColonneProf(TBaseXiZYV&, uint32_t) { return false; }

// Each call builds a temporary engine and asks for the whole record, so the text and the sort key
// of one cell are computed separately. The record is returned by value and does not depend on the
// engine's lifetime.
TypeStatistique StatsProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  return MoteurStatistiques(ABase).GetStatsRessource(static_cast<uint32_t>(G::Professeur), AProfesseur);
}

// The statistic is chosen at compile time by a member pointer, which gives each column a plain
// function that fits the table's slot. The text is an average per week, whereas StatProfesseur
// sorts on the field itself.
template <uint32_t TypeStatistique::*Champ>
std::string MoyenneStatProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const TypeStatistique s = StatsProfesseur(ABase, AProfesseur);
  return StrMoyenneParSemaine(s, s.*Champ);
}

// The raw field is returned without dividing by the weeks. Zero is kept as a value, because the
// columns that use this routine pair it with JamaisVideColonneProf.
template <uint32_t TypeStatistique::*Champ>
int64_t StatProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  return StatsProfesseur(ABase, AProfesseur).*Champ;
}

std::string TrouCumulProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const TypeStatistique s = StatsProfesseur(ABase, AProfesseur);
  // With no week counted there is no average to show, and the test also protects the division that
  // follows.
  if (s.NBSemaines == 0) return {};
  // The cast to double comes before the division so that part places survive: 5 places over 2
  // weeks give 2.5, where an integer division would give 2.
  return TOutilDuree::DureePlacesCoursEnChaine(ABase.RangBase(),
                                               static_cast<double>(DureeTotaleTrous(s)) / s.NBSemaines);
}

// The key is the whole gap duration in seconds, not divided by NBSemaines as the text of the same
// column is.
int64_t TrouCumulSecondesProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const TypeStatistique s = StatsProfesseur(ABase, AProfesseur);
  // The length of a place comes from the grid, so without a grid no duration can be worked out.
  // The 0 returned is sorted as an ordinary zero by this column.
  if (!ABase.FParametresGrille) return 0;
  return SecondesCleColonne(
      TOutilDuree::NombrePlacesEnDuree(ABase.FParametresGrille->DureePlace(), DureeTotaleTrous(s)));
}

// Text and sort key of ColProfTrousToleres both come through here, so a teacher shown with the
// default number is also sorted with it when the base has no preferences table.
int32_t NbTrousProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  return ABase.FPrefsOptim ? ABase.FPrefsOptim->GetOrDefault(G::Professeur, AProfesseur).NbTrous
                           : TXiPrefsOptim::NbTrousParDefaut;
}

// OccupationPonderee + QuotiteServiceRendu - QuotiteService (the display options that add AHE and
// discharge are off in this program).
TypeDuree HeuresSupColonneProf(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const TypeProfesseur p = ProfesseurColonne(ABase, AProfesseur);
  // The result is signed: 16 h weighted plus 1 h rendered against a service of 18 h gives -1 h,
  // and 19 h plus 1 h against the same service gives 2 h. ColProfCDS relies on that sign to choose
  // its text.
  return p.OccupationPonderee + p.QuotiteServiceRendu - p.QuotiteService;
}

// One template serves the tables whose articles carry a Libelle, here FDiscipline and FStatut.
// Number 0 means no link, and a number without an article also gives the empty text.
std::string LibelleColonneProf(auto* ATable, uint32_t ANumero) {
  if (!ATable || ANumero == 0) return {};
  const auto* article = ATable->Contenu(ANumero);
  return article ? std::string(article->Libelle) : std::string();
}

// A 0 from here does not mean no council: NombreConseilsProfesseurCourant takes session 0 as a
// request to add up the sessions.
uint32_t SessionConseilColonneProf(TBaseXiZYV& ABase) {
  return ABase.FSessionConseil ? ABase.FSessionConseil->NumArticleCourant() : 0;
}

// Each cell walks the whole class table, and the names are joined in the order in which the table
// lists its numbers.
std::string ClassesPrincipalProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  std::string texte;
  if (!ABase.FClasse || !ABase.FRequetesVisuRessource) return texte;
  for (uint32_t numero : ABase.FClasse->NumerosArticles()) {
    const TypeClasse c = ABase.FClasse->Get(numero);
    // Both principal teacher fields are tested in one condition, so a class that names the teacher
    // in both is written once.
    if (c.NumeroProfPrincipal != AProfesseur && c.NumeroProfPrincipal2 != AProfesseur) continue;
    if (!texte.empty()) texte += ", ";
    texte += ABase.FRequetesVisuRessource->StrNomClasse(c);
  }
  return texte;
}

// A result of 0 stands for no known modification, and the column turns it into an empty text. The
// search is limited to the chosen period and to the gmrEdt kind of modification.
TDateTime DerniereModifProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  if (!ABase.FRequetesModificationRessource) return 0;
  return ABase.FRequetesModificationRessource->DerniereDateDeModificationRessourceNumeroDuGenre(
      TypeGenreRessourceEx::greProfesseur, AProfesseur, DomainePeriodeChoisie(&ABase),
      TypeGenreModificationRessource::gmrEdt);
}

// The title routine works on the current teacher and therefore goes through SurProfesseur, while
// the two name routines take the number directly and need no move of the table.
std::string TexteCiviliteNomPrenom(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  if (!ABase.FRequetesVisuRessource) return {};
  return SurProfesseur<&StrCiviliteProfesseurCourant>(ABase, AProfesseur) + " " +
         ABase.FRequetesVisuRessource->StrNomProf(AProfesseur) + " " +
         ABase.FRequetesVisuRessource->StrPrenomProf(AProfesseur);
}

// Every row, the connected teacher's included, through the credential's masking rule.
std::string MotDePasseMasqueProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  // A number without a teacher record stops here with an empty text and does not reach the
  // credential query. The masking itself is done by that query; this routine only turns its result
  // into text.
  if (!ABase.FRequetesAuthentifiant || !ABase.FProfesseur || !ABase.FProfesseur->Existe(AProfesseur)) return {};
  return MotDePasseCrypteVersChaine(
      ABase.FRequetesAuthentifiant->GetMotDePasseSuivantMasqueDeProfesseurNumero(AProfesseur));
}

// The same existence test as for the password column comes first, so a missing teacher shows an
// empty login.
std::string LoginColonneProf(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  if (!ABase.FRequetesAuthentifiant || !ABase.FProfesseur || !ABase.FProfesseur->Existe(AProfesseur)) return {};
  return LoginCrypteVersChaine(ABase.FRequetesAuthentifiant->GetLoginDeProfesseurNumero(AProfesseur));
}

// Shared by the meeting room column and the meeting rate, so both refer to the same current
// session; 0 when the base has no session table.
uint32_t SessionRencontreColonneProf(TBaseXiZYV& ABase) {
  return ABase.FSessionRencontre ? ABase.FSessionRencontre->NumArticleCourant() : 0;
}

// Minus the teacher's meeting rate in the current session: the minutes of its meetings there x 100 div
// the session's minutes it is available; the largest integer when it is available for none.
int64_t TauxRencontreProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const uint32_t numero = SessionRencontreColonneProf(ABase);
  const TypeSessionRencontre* session = ABase.FSessionRencontre ? ABase.FSessionRencontre->Contenu(numero) : nullptr;
  // Without a session or a meetings table no rate exists, and the largest key sends the teacher to
  // the end of an ascending sort.
  if (!session || !ABase.FRencontre) return ValeurTriMaximale;
  // The start is cut to the length of the day, so a stored start beyond it leaves an empty span
  // instead of minutes outside the availability table.
  const uint32_t debut = std::min(session->DebutSession, MinutesParJour);
  // The sum is done in 64 bits so that a large duration cannot wrap before it is cut. In a day of
  // 1440 minutes, a start at 1380 with a length of 120 gives 1500, cut to 1440.
  const auto fin = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{debut} + session->Duree, MinutesParJour));
  // Stays 0 when there is no availability table or no record for this teacher and session, which
  // counts the teacher as available for the whole session.
  uint32_t indisponibles = 0;
  if (ABase.FDisponibiliteRencontre)
    if (const TypeDisponibiliteRencontre* disponibilite =
            ABase.FDisponibiliteRencontre->Contenu(ABase.FDisponibiliteRencontre->NumeroArticleParSessionEtElement(
                numero, TypeGenreRencontre::GR_Professeur, AProfesseur)))
      for (uint32_t minute = debut; minute < fin; ++minute)
        if (MinuteIndisponible(disponibilite->Indisponibilites, minute)) ++indisponibles;
  // This also catches a session of no length, where 0 >= 0 holds, so the divisor at the end is at
  // least 1.
  if (indisponibles >= fin - debut) return ValeurTriMaximale;
  uint64_t minutes = 0;
  // The index gives the teacher's meetings in any session, so each one is checked against the
  // current session before its length is added.
  for (uint32_t rencontre : ABase.FRencontre->NumerosArticlesDeProfesseurNumero(AProfesseur))
    if (const TypeRencontre* r = ABase.FRencontre->Contenu(rencontre); r && r->NumeroSessionRencontre == numero)
      minutes += r->Duree;
  // For a session of 240 minutes with 40 unavailable and 50 minutes of meetings, 5000 / 200 gives
  // 25 and the key is -25. The minus sign puts the busiest teachers first in an ascending sort;
  // the division drops the fraction.
  return -static_cast<int64_t>(minutes * 100 / (fin - debut - indisponibles));
}

// The text and the sort key of ColProfTOP both call this routine, so they are worked out on the
// same domain. The sort key negates the rate to bring the highest first.
int32_t TauxOccupationProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  return TauxOccupationRessource(ABase, G::Professeur, AProfesseur, 0, DomaineTravailCourant(&ABase));
}

using D = TDescripteurColonneProfesseur;
using P = TBaseXiZYV&;
using N = uint32_t;

// A row holds the column's name, then its Texte, Entier and ZeroEstVide routines. The place of a
// row in the table is the column number taken by the public routines, so inserting or moving a row
// renumbers the columns, and NombreColonnesProfesseurs has to follow. A null slot has a meaning:
// without Texte the integer is shown, without Entier the sort only separates filled cells from
// empty ones, and without ZeroEstVide a zero key counts as empty.
const std::array<D, NombreColonnesProfesseurs> GColonnesProfesseurs = {{
    {"ColProfBidon", nullptr, nullptr, nullptr},
    {"ColProfCiv", &SurProfesseur<&StrCiviliteProfesseurCourant>, nullptr, nullptr},
    {"ColProfNom",
     [](P b, N n) { return b.FRequetesVisuRessource ? b.FRequetesVisuRessource->StrNomProf(n) : std::string(); }, nullptr,
     nullptr},
    {"ColProfPrenom",
     [](P b, N n) { return b.FRequetesVisuRessource ? b.FRequetesVisuRessource->StrPrenomProf(n) : std::string(); },
     nullptr, nullptr},
    {"ColProfFamille", [](P b, N n) { return StrSousFamilleDesCouleurs(b, TypeGenreFamille::FamProfesseur, n); },
     nullptr, nullptr},
    {"ColProfDemiPension", [](P b, N n) { return StrJoursDemiPensionProfesseur(b, n); }, nullptr, nullptr},
    {"ColProfAbreviation", [](P b, N n) { return StrAbreviationNomProfesseur(b, n); }, nullptr, nullptr},
    {"ColProfApp", &SurProfesseur<&StrQuotiteServiceProfesseurCourant>,
     [](P b, N n) { return SecondesCleColonne(ProfesseurColonne(b, n).QuotiteService); }, &JamaisVideColonneProf},
    {"ColProfQuotiteAnnuelle", &SurProfesseur<&StrQuotiteAnnuelleProfesseurCourant>,
     [](P b, N n) -> int64_t { return std::llround(ProfesseurColonne(b, n).QuotiteAnnuelle.EnJours() * 1440.0); },
     &JamaisVideColonneProf},
    {"ColProfOcc", [](P, N n) { return StrOccupationRessource(G::Professeur, n); },
     [](P, N n) {
       // The duration starts value-initialised and the routine fills it in place. The occupation
       // is asked by kind and number, without the base, which is why the first parameter has no
       // name.
       TypeDuree d{};
       OccupationRessource(G::Professeur, n, d);
       return SecondesCleColonne(d);
     },
     &JamaisVideColonneProf},
    {"ColProfTrousToleres",
     [](P b, N n) { return TOutilDuree::DureeEnChaine(TypeDuree::Create(NbTrousProfesseur(b, n) / 24.0)); },
     [](P b, N n) -> int64_t { return NbTrousProfesseur(b, n); }, &JamaisVideColonneProf},
    {"ColProfTrouGlobal", &MoyenneStatProfesseur<&TypeStatistique::FTrousGlobal>,
     &StatProfesseur<&TypeStatistique::FTrousGlobal>, &JamaisVideColonneProf},
    {"ColProfTrouCumul", &TrouCumulProfesseur, &TrouCumulSecondesProfesseur, &JamaisVideColonneProf},
    {"ColProfTrouDemiHeure", &MoyenneStatProfesseur<&TypeStatistique::FTrousDemiHeure>,
     &StatProfesseur<&TypeStatistique::FTrousDemiHeure>, &JamaisVideColonneProf},
    {"ColProfTrou1h", &MoyenneStatProfesseur<&TypeStatistique::FTrous1h>, &StatProfesseur<&TypeStatistique::FTrous1h>,
     &JamaisVideColonneProf},
    {"ColProfTrouNh", &MoyenneStatProfesseur<&TypeStatistique::FTrousNh>, &StatProfesseur<&TypeStatistique::FTrousNh>,
     &JamaisVideColonneProf},
    {"ColProfCoursIsoles", &MoyenneStatProfesseur<&TypeStatistique::CoursIsoles>,
     &StatProfesseur<&TypeStatistique::CoursIsoles>, &JamaisVideColonneProf},
    {"ColProfDemiJour", &MoyenneStatProfesseur<&TypeStatistique::DJLibres>, &StatProfesseur<&TypeStatistique::DJLibres>,
     &JamaisVideColonneProf},
    {"ColProfPond", &SurProfesseur<&StrOccupationPondereeProfesseurCourant>,
     [](P b, N n) { return SecondesCleColonne(ProfesseurColonne(b, n).OccupationPonderee); }, &JamaisVideColonneProf},
    {"ColProfAHE", &SurProfesseur<&StrAHEProfesseurCourant>,
     [](P b, N n) { return SecondesCleColonne(ProfesseurColonne(b, n).AHE); }, &JamaisVideColonneProf},
    {"ColProfDecharge", &SurProfesseur<&StrDechargeProfesseurCourant>,
     [](P b, N n) { return SecondesCleColonne(ProfesseurColonne(b, n).Decharge); }, &JamaisVideColonneProf},
    {"ColProfHSA", [](P b, N n) { return TOutilDuree::DureeEnChaine(HeuresSupColonneProf(b, n)); },
     [](P b, N n) { return SecondesCleColonne(HeuresSupColonneProf(b, n)); }, &JamaisVideColonneProf},
    {"ColProfDisci",
     [](P b, N n) { return LibelleColonneProf(b.FDiscipline, ProfesseurColonne(b, n).NumeroDiscipline); }, nullptr,
     nullptr},
    {"ColProfMh", &SurProfesseur<&StrMaxHeuresProfesseurCourant>,
     [](P b, N n) -> int64_t {
       const TypeContraintesProfesseur c = ContraintesColonne(b, n);
       // Three limits are packed in one number, the daily one weighing most: 6, 4 and 3 give 6000
       // + 400 + 3 = 6403. The order holds while the lower parts stay below the next weight. With
       // no limit set the key is 0, which this column, having no ZeroEstVide, sorts last.
       return int64_t{c.MaxHeuresParJour} * 1000 + int64_t{c.MaxHeuresMatin} * 100 + c.MaxHeuresApresMidi;
     },
     nullptr},
    {"ColProfJEG", &SurProfesseur<&StrJoursEcourtesProfesseurCourant>,
     [](P b, N n) { return JoursEcourtesCleColonne(ContraintesColonne(b, n)); },
     nullptr},
    {"ColProfPLG", [](P b, N n) { return StrJoursLibresProfesseur(b, n); },
     [](P b, N n) -> int64_t {
       const TypeContraintesProfesseur c = ContraintesColonne(b, n);
       // One free day and two free half-days give -102. The sign puts the teachers with the most
       // guaranteed time first, days before half-days; a teacher with neither gets 0 and goes to
       // the end.
       return -(int64_t{c.JoursLibresGarantis} * 100) - int64_t{c.DemiJoursLibresGarantis};
     },
     nullptr},
    {"ColProfDJT", [](P b, N n) { return StrMaxDemiJourneesProfesseur(b, n); },
     [](P b, N n) -> int64_t {
       const TypeContraintesProfesseur c = ContraintesColonne(b, n);
       // A limit equal to 8 adds nothing to the key. With 4 mornings and 2 afternoons the key is
       // -400 - 20 = -420; with 3 mornings and 8 afternoons it is -300. When both are 8 the key
       // stays 0 and the row is sorted last.
       int64_t v = 0;
       if (c.MaxMatinsTravailles != 8) v -= 100 * int64_t{c.MaxMatinsTravailles};
       if (c.MaxApresMidisTravailles != 8) v -= 10 * int64_t{c.MaxApresMidisTravailles};
       return v;
     },
     nullptr},
    {"ColProfTravDemi", nullptr, nullptr, [](P b, N n) { return !ContraintesColonne(b, n).TravailEnDemiJournee; }},
    {"ColProfSta", [](P b, N n) { return LibelleColonneProf(b.FStatut, ProfesseurColonne(b, n).NumeroStatut); }, nullptr,
     &JamaisVideColonneProf},
    {"ColProfAbs", &SurProfesseur<&StrDemiJourneesAbsenceProfesseurCourant>,
     [](P b, N n) -> int64_t { return int64_t{ValeurTriMaximale} - ProfesseurColonne(b, n).DemiJourneesAbsence; },
     &JamaisVideColonneProf},
    {"ColProfCns", [](P, N) { return std::string(); },
     [](P b, N n) -> int64_t {
       // NombreConseilsProfesseurCourant has no teacher parameter and reads the current one, so
       // the table is moved to the row's teacher and put back at the end of the lambda.
       TSauvegardeCourants sauvegarde({b.FProfesseur});
       if (!Positionner(b.FProfesseur, n)) return ValeurTriMaximale;
       // Subtracting the count from the largest value sorts the teachers with the most councils
       // first: 3 councils give a key 3 below the maximum. None gives the maximum itself, the same
       // key as a missing teacher.
       return int64_t{ValeurTriMaximale} - NombreConseilsProfesseurCourant(SessionConseilColonneProf(b), false);
     },
     &JamaisVideColonneProf},
    {"ColInfosProf", &SurProfesseur<&StrInfosProfesseurCourant>, nullptr, nullptr},
    {"ColProfHSMax", &SurProfesseur<&StrMaxHeuresServicesProfesseurCourant>,
     [](P b, N n) { return int64_t{ValeurTriMaximale} - SecondesCleColonne(ProfesseurColonne(b, n).MaxHeuresServices); },
     &JamaisVideColonneProf},
    {"ColProfRempPotentiel", nullptr, nullptr, [](P b, N n) { return !ProfesseurColonne(b, n).RemplacantPotentiel; }},
    {"ColProfHeuresP1", &SurProfesseur<&StrNombreHeuresP1ProfesseurCourant>, nullptr, nullptr},
    {"ColProfClasses", &ClassesPrincipalProfesseur, nullptr, nullptr},
    {"ColProfEmail", &SurProfesseur<&StrEMailProfesseurCourant>, nullptr, nullptr},
    {"ColProfCodeGrade", [](P b, N n) { return StrGradeProfesseur(b, n); }, nullptr, nullptr},
    {"ColProfDateGrade", [](P b, N n) { return StrDateGradeProfesseur(b, n); },
     [](P b, N n) { return static_cast<int64_t>(std::trunc(ProfesseurColonne(b, n).DateGrade)); }, nullptr},
    {"ColProfEchelonGrade", [](P b, N n) { return StrEchelonProfesseur(b, n); },
     [](P b, N n) -> int64_t { return ProfesseurColonne(b, n).EchelonGrade; }, nullptr},
    {"ColProfDateEchelon", [](P b, N n) { return StrDateEntreeEchelonProfesseur(b, n); },
     [](P b, N n) { return static_cast<int64_t>(std::trunc(ProfesseurColonne(b, n).DateEntreeEchelon)); }, nullptr},
    {"ColProfModAffectatuin", [](P b, N n) { return StrModaliteAffectationProfesseur(b, n); }, nullptr, nullptr},
    {"ColProfDateAffectation", [](P b, N n) { return StrDateAffectationProfesseur(b, n); },
     [](P b, N n) { return static_cast<int64_t>(std::trunc(ProfesseurColonne(b, n).DateAffectation)); }, nullptr},
    {"ColProfModService", [](P b, N n) { return StrModaliteServiceProfesseur(b, n); }, nullptr, nullptr},
    {"ColProfDateInspection", [](P b, N n) { return StrDateInspectionProfesseur(b, n); },
     [](P b, N n) { return static_cast<int64_t>(std::trunc(ProfesseurColonne(b, n).DateInspection)); }, nullptr},
    {"ColProfFonction", [](P b, N n) { return StrFonctionProfProfesseur(b, n); }, nullptr, nullptr},
    {"ColProfNatureSupport", [](P b, N n) { return StrNatureSupportProfesseur(b, n); }, nullptr, nullptr},
    {"ColProfSupport", [](P b, N n) { return StrSupportProfesseur(b, n); },
     [](P b, N n) { return static_cast<int64_t>(ProfesseurColonne(b, n).Support); }, &JamaisVideColonneProf},
    {"ColProfCDS",
     [](P b, N n) {
       // Only the sign of the balance matters for the text, while the sort uses its size. The
       // value goes through the same conversion to seconds in both, so the empty text matches a
       // key of exactly 0.
       const int64_t secondes = SecondesCleColonne(HeuresSupColonneProf(b, n));
       if (secondes == 0) return std::string();
       return TexteTraduit(secondes < 0 ? "WinAffVSProfesseurServiceIncomplet" : "WinAffVSProfesseurServiceComplet");
     },
     [](P b, N n) { return SecondesCleColonne(HeuresSupColonneProf(b, n)); }, &JamaisVideColonneProf},
    {"ColProfSalleRencontre",
     [](P b, N n) { return StrNomSalleDeProfesseurEnSession(n, SessionRencontreColonneProf(b)); }, nullptr, nullptr},
    {"ColProfCivPrenomNom", &TexteCiviliteNomPrenom, nullptr, nullptr},
    {"ColProfNomEtPrenom",
     [](P b, N n) {
       return b.FRequetesVisuRessource
                  ? b.FRequetesVisuRessource->StrNomEtPrenomProf(n, TypeNomEtPrenomProfesseur::Prof_Nom_Prenom)
                  : std::string();
     },
     nullptr, nullptr},
    {"ColProfNomProfesseurGEP", [](P b, N n) { return ProfesseurGEPColonne(b, n).Nom.VersChaine(); }, nullptr, nullptr},
    {"ColProfPrenomProfesseurGEP", [](P b, N n) { return ProfesseurGEPColonne(b, n).Prenom.VersChaine(); }, nullptr,
     nullptr},
    {"ColProfTOP", [](P b, N n) { return StrTauxOccupationColonne(TauxOccupationProfesseur(b, n), 0, 99999); },
     [](P b, N n) { return -int64_t{TauxOccupationProfesseur(b, n)}; }, &JamaisVideColonneProf},
    {"ColProfMatierePref", &SurProfesseur<&StrMatierePrefProfesseurCourant>, nullptr, nullptr},
    {"ColProfTOPRencontre", [](P, N) { return std::string(); }, &TauxRencontreProfesseur, &JamaisVideColonneProf},
    {"ColProfDerniereModif",
     [](P b, N n) {
       // The date is read once, then tested, since 0 is the answer for no modification and must
       // not be formatted as a day.
       const TDateTime date = DerniereModifProfesseur(b, n);
       return date == 0 ? std::string() : DateEnChaineCourte(date);
     },
     nullptr, &JamaisVideColonneProf},
    {"ColProfEvaluationZYV", nullptr,
     [](P b, N n) -> int64_t {
       // This column has no Texte routine, so TexteColonneProfesseur shows this score as a decimal
       // number.
       return MoteurStatistiques(b).CalculerScoreRessource(static_cast<uint32_t>(G::Professeur), n);
     },
     &JamaisVideColonneProf},
    {"ColProfCritere1AvOptim", nullptr, [](P, N) -> int64_t { return 0; }, &JamaisVideColonneProf},
    {"ColProfCritere2AvOptim", nullptr, [](P, N) -> int64_t { return 0; }, &JamaisVideColonneProf},
    {"ColProfLogin", &LoginColonneProf, nullptr, nullptr},
    {"ColProfMDP", &MotDePasseMasqueProfesseur, nullptr, nullptr},
    {"ColProfProfil",
     [](P b, N n) {
       return b.FRequetesVisuProfils
                  ? b.FRequetesVisuProfils->StrLibelleAutorisationProfesseur(ProfesseurColonne(b, n).NumeroAutorisation)
                  : std::string();
     },
     nullptr, nullptr},
}};

// Keys are computed in 64 bits and may leave the 32-bit range, for instance when a negative amount
// is subtracted from ValeurTriMaximale. They stop at the bound instead of wrapping, since a wrap
// would throw a row to the other end of the list.
int32_t BorneColonne(int64_t AValeur) {
  if (AValeur > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (AValeur < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(AValeur);
}

}  // namespace cellules_professeurs
}  // namespace

// The span views the static table itself, so it stays valid for the life of the program and its
// index is the column number used below.
std::span<const TDescripteurColonneProfesseur> ColonnesProfesseurs() {
  return cellules_professeurs::GColonnesProfesseurs;
}

std::string TexteColonneProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AColonne) {
  // A column number past the table gives an empty text, and 0 as sort value in
  // ValeurTriColonneProfesseur.
  if (AColonne >= cellules_professeurs::GColonnesProfesseurs.size()) return {};
  const TDescripteurColonneProfesseur& d = cellules_professeurs::GColonnesProfesseurs[AColonne];
  if (d.Texte) return d.Texte(ABase, AProfesseur);
  // The number shown passes through the same bounds as the sort key. It is not the sort value in
  // every case, as an empty zero is shown as 0 but sorted as ValeurTriMaximale.
  if (d.Entier) return std::to_string(cellules_professeurs::BorneColonne(d.Entier(ABase, AProfesseur)));
  // Reached by the rows with neither a text nor an integer: ColProfBidon and the two flag columns,
  // ColProfTravDemi and ColProfRempPotentiel.
  return {};
}

int32_t ValeurTriDescripteurProfesseur(const TDescripteurColonneProfesseur& ADescripteur, TBaseXiZYV& ABase,
                                       uint32_t AProfesseur) {
  // The integer routine has priority over the other two. When it is present, ZeroEstVide is
  // consulted only for a zero key.
  if (ADescripteur.Entier) {
    const int32_t valeur = cellules_professeurs::BorneColonne(ADescripteur.Entier(ABase, AProfesseur));
    // The test is done after the bounding, on the value that would be returned. A zero goes to the
    // end when the row has no ZeroEstVide or when that routine confirms that the cell is empty.
    if (valeur == 0 && (!ADescripteur.ZeroEstVide || ADescripteur.ZeroEstVide(ABase, AProfesseur)))
      return ValeurTriMaximale;
    return valeur;
  }
  // For a flag column the routine returns true when the flag is off, so teachers with the flag get
  // 0 and come before the others, which get 1.
  if (ADescripteur.ZeroEstVide) return ADescripteur.ZeroEstVide(ABase, AProfesseur) ? 1 : 0;
  // A text column gives only two values, 0 for a filled cell and 1 for an empty one. The order
  // among filled cells is not decided here.
  if (ADescripteur.Texte) return ADescripteur.Texte(ABase, AProfesseur).empty() ? 1 : 0;
  return 0;
}

int32_t ValeurTriColonneProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AColonne) {
  if (AColonne >= cellules_professeurs::GColonnesProfesseurs.size()) return 0;
  return ValeurTriDescripteurProfesseur(cellules_professeurs::GColonnesProfesseurs[AColonne], ABase, AProfesseur);
}

}  // namespace nv
