// The checks written by hand of the pupils, national pupils, families, groups and councils'
// unavailabilities, and their single checks.
#include "verify/verifications_horaires_e_i.h"

#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/journaux_evenements.h"
#include "engine/domain/absences_ressource.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/eleves_mef.h"
#include "engine/domain/entites_gep.h"
#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/domain/groupes.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/ressources_cours_courant.h"
#include "engine/domain/services_proxy.h"
#include "kernel/net_fichier.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"
#include "net/services/appels_services.h"
#include "net/services/appels_services_declares.h"
#include "verify/verifications_partage_p_z.h"

namespace nv {

using G = TypeGenreRessource;

// --- year information ---

IPtr<IErreur> TVerificationInfoAnnee::Tester(TOptionsVerificationArticle*) {
  // Emptied before the record is read, so a record that cannot be reached leaves no year from the
  // previous one for the correction to write into.
  FGenresIncorrects.clear();
  // The accessors return writable references because the correction shares them; the test only
  // reads through the cast pointer.
  void* contenu = const_cast<void*>(ContenuArticleCourant());
  if (!contenu) return nullptr;
  TXiClientServeur_* cible = Cible();
  TypeInfosAnnees& infos = InfosAnnees(contenu);
  // Both years are tested without stopping at the first failure, so one correction mends them
  // together.
  for (TypeGenreAnnee genre : {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente}) {
    const uint32_t numero = Numero(infos[genre]);
    // 0 is judged by ZeroAdmis alone: it passes for NumeroMEF and fails for NumeroRegimeSortie.
    // Another number, say 12, needs article 12 in the target table; when the verifier has no base,
    // Cible is null and every non-zero number fails.
    const bool valide = (numero == 0 && ZeroAdmis()) || (numero != 0 && cible && cible->Existe(numero));
    if (!valide) FGenresIncorrects.insert(genre);
  }
  if (FGenresIncorrects.empty()) return nullptr;
  return GenerationErreurStandard(std::string("InfosAnnees[LGenre].") + NomChamp() + " incorrect");
}

// Works from the years the last Tester kept, so it must follow a test of the same record. It
// writes straight into the record it is handed, without a service call, and leaves a year that
// passed untouched.
void TVerificationInfoAnnee::CorrigerArticle(void* AArticle) {
  TypeInfosAnnees& infos = InfosAnnees(AArticle);
  for (TypeGenreAnnee genre : FGenresIncorrects) Numero(infos[genre]) = ValeurCorrigee();
}

// Defines the two members that NV_VEI_INFO_ANNEE declares in the header: a class added to one list
// needs its row in the other. VALEUR is pasted into the function body, so an expression on the
// base is evaluated at each call.
#define NV_VEI_CIBLE(C, XI, VALEUR)                                                                                  \
  TXiClientServeur_* C::Cible() const { return BaseXi() ? BaseXi()->TableDeClasse(XI::ClasseStatique()) : nullptr; } \
  uint32_t C::ValeurCorrigee() const { return VALEUR; }
// Each mended value must pass its own test again. The checks that admit 0 write 0; the two on
// TXiRegimeSortie refuse it, so they write the number of that table's empty article instead.
NV_VEI_CIBLE(TVerificateurMEFDEleve, TXiMEF, 0)
NV_VEI_CIBLE(TVerificateurRegimeEleveDEleve, TXiRegimeEleve, 0)
NV_VEI_CIBLE(TVerificateurRegimeSortieDEleve, TXiRegimeSortie, BaseZYVDe(*this).FRegimeSortie->NumeroArticleVide())
NV_VEI_CIBLE(TVerificateurStatutEleveDEleve, TXiStatutEleve, 0)
NV_VEI_CIBLE(TVerificateurMEFDEleveGEP, TXiMEFGEP, 0)
NV_VEI_CIBLE(TVerificateurRegimeEleveDEleveGEP, TXiRegimeEleve, 0)
NV_VEI_CIBLE(TVerificateurRegimeSortieDEleveGEP, TXiRegimeSortie, BaseZYVDe(*this).FRegimeSortie->NumeroArticleVide())
NV_VEI_CIBLE(TVerificateurStatutEleveDEleveGEP, TXiStatutEleve, 0)
#undef NV_VEI_CIBLE

// --- pupils ---

IPtr<IErreur> TVerificateurDivisionGEPDEleve::Tester(TOptionsVerificationArticle*) {
  const TypeEleve* eleve = ArticleEnPlace<TypeEleve>();
  if (!eleve) return nullptr;
  const std::string nom = eleve->NomDivisionGEP.VersChaine();
  // A pupil without a division name passes, which is also why emptying the name is enough for the
  // correction to succeed at the retest.
  if (nom.empty()) return nullptr;
  TXiDivisionGEP& divisions = *BaseZYVDe(*this).FDivisionGEP;
  // The false asks for a division rather than a part, so a name carried by a part alone does not
  // count as found.
  const uint32_t division = divisions.PremierArticleDeNomEtPartie(nom, false);
  if (division != 0 && divisions.Existe(division)) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote, "NomDivisionGEP incorrect pour le Eleve ");
}

// Works through the pupil service rather than on the record. The number is read before the guarded
// call, so the lambda does not depend on the table's current article.
std::string TVerificateurDivisionGEPDEleve::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  const uint32_t eleve = NumeroCourant();
  AppelGarde<IServiceEleve>(BaseZYVDe(*this),
                            [&](IServiceEleve& AService) { AService.ModifierNomDivisionGEP(eleve, std::string()); });
  return "Correction NomDivisionGEP pour le Eleve ";
}

namespace {

// Shared by the pupil checks of this file that delete, so that the same service call and flag
// serve them all; the answer is that of the guarded call.
bool SupprimerEleve(TBaseXiZYV& ABase, uint32_t AEleve) {
  return AppelGarde<IServiceEleve>(ABase, [&](IServiceEleve& AService) { AService.Supprimer(AEleve, true); });
}

bool SupprimerEleveGEP(TBaseXiZYV& ABase, uint32_t AEleve) {
  return AppelGarde<IServiceEleveGEP>(ABase, [&](IServiceEleveGEP& AService) { AService.Supprimer(AEleve); });
}

}  // namespace

bool TVerificateurDivisionGEPDEleve::SupprimerViaService() { return SupprimerEleve(BaseZYVDe(*this), NumeroCourant()); }

// Gives each text with its maximum length, here 25 characters. The order, name then first name, is
// the one in which CleExiste and RenommerViaService read ACle: changing it here means changing
// both. No record gives no key.
std::vector<TChampCle> TVerificateurNomPrenomEleveSansTrim::Cle() const {
  const TypeEleve* e = ArticleEnPlace<TypeEleve>();
  if (!e) return {};
  return {{e->Nom.VersChaine(), 25}, {e->Prenom.VersChaine(), 25}};
}
// The birth date of the record under test is part of the lookup, so a namesake born on another day
// is no clash. The number found is not used, only whether there is one.
bool TVerificateurNomPrenomEleveSansTrim::CleExiste(const std::vector<std::string>& ACle) const {
  const TypeEleve* e = ArticleEnPlace<TypeEleve>();
  uint32_t numero = 0;
  return e && TEleve::Existe(BaseZYVDe(*this), ACle[0], ACle[1], e->InfoNaissance.Date, numero);
}
// The service takes a whole pupil as its model: the current record is copied and only the two
// names replaced, so the other fields go back with the values they had.
bool TVerificateurNomPrenomEleveSansTrim::RenommerViaService(const std::vector<std::string>& ACle) {
  TypeEleve copie = Article<TypeEleve>();
  copie.Nom = ACle[0];
  copie.Prenom = ACle[1];
  const uint32_t eleve = NumeroCourant();
  return AppelGarde<IServiceEleve>(BaseZYVDe(*this),
                                   [&](IServiceEleve& AService) { AService.ModifierSurModele(eleve, copie); });
}
bool TVerificateurNomPrenomEleveSansTrim::SupprimerViaService() {
  return SupprimerEleve(BaseZYVDe(*this), NumeroCourant());
}

// Same scheme as for the pupils above, on the national pupils' own record, lookup and service; a
// change of key or of length there usually concerns this check too.
std::vector<TChampCle> TVerificateurNomPrenomEleveGEPSansTrim::Cle() const {
  const TypeEleveGEP* e = ArticleEnPlace<TypeEleveGEP>();
  if (!e) return {};
  return {{e->Nom.VersChaine(), 25}, {e->Prenom.VersChaine(), 25}};
}
bool TVerificateurNomPrenomEleveGEPSansTrim::CleExiste(const std::vector<std::string>& ACle) const {
  const TypeEleveGEP* e = ArticleEnPlace<TypeEleveGEP>();
  uint32_t numero = 0;
  return e && TEleveGEP::Existe(BaseZYVDe(*this), ACle[0], ACle[1], e->InfoNaissance.Date, numero);
}
// As for a pupil, a full copy carries the untouched fields through the service, and the number is
// read before the call.
bool TVerificateurNomPrenomEleveGEPSansTrim::RenommerViaService(const std::vector<std::string>& ACle) {
  TypeEleveGEP copie = Article<TypeEleveGEP>();
  copie.Nom = ACle[0];
  copie.Prenom = ACle[1];
  const uint32_t eleve = NumeroCourant();
  return AppelGarde<IServiceEleveGEP>(BaseZYVDe(*this),
                                      [&](IServiceEleveGEP& AService) { AService.ModifierSurModele(eleve, copie); });
}
bool TVerificateurNomPrenomEleveGEPSansTrim::SupprimerViaService() {
  return SupprimerEleveGEP(BaseZYVDe(*this), NumeroCourant());
}

// --- families ---

IPtr<IErreur> TVerificateurGenreFamille::Tester(TOptionsVerificationArticle*) {
  const TypeFamille* famille = ArticleEnPlace<TypeFamille>();
  if (!famille) return nullptr;
  // Compared as an unsigned number because a stored genre may hold a value outside the
  // enumeration. The test relies on the accepted genres being contiguous from FamMatiere to
  // FamEleve: one added after FamEleve would fail here, and its families would be deleted, until
  // the upper bound is moved.
  const auto genre = static_cast<uint32_t>(famille->GenreFamille);
  if (genre >= static_cast<uint32_t>(TypeGenreFamille::FamMatiere) &&
      genre <= static_cast<uint32_t>(TypeGenreFamille::FamEleve))
    return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote, "GenreFamille incorrect pour le Famille ");
}

// --- groups ---

std::vector<TChampCle> TVerificateurClesUniquesSansTrimDeGroupe::Cle() const {
  const TypeGroupe* g = ArticleEnPlace<TypeGroupe>();
  if (!g) return {};
  return {{g->Nom.VersChaine(), 16}};
}
// The name is brought to the 16-character type of the table's index before the lookup; 0 means
// that no group carries it.
bool TVerificateurClesUniquesSansTrimDeGroupe::CleExiste(const std::vector<std::string>& ACle) const {
  return BaseZYVDe(*this).FGroupe->NumeroParNom(TypeChaineCourte16(ACle[0])) != 0;
}
bool TVerificateurClesUniquesSansTrimDeGroupe::RenommerViaService(const std::vector<std::string>& ACle) {
  return AppelServiceGroupe_ModifierNom(BaseZYVDe(*this), NumeroCourant(), ACle[0]);
}
bool TVerificateurClesUniquesSansTrimDeGroupe::SupprimerViaService() {
  return AppelServiceGroupe_Supprimer(BaseZYVDe(*this), NumeroCourant());
}

IPtr<IErreur> TVerificateurValiditeContratDeGroupe::Tester(TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  // Reset for each group, then filled by the request below with the contract the components call
  // for; CorrigerArticleCourant reads it afterwards.
  FNumeroContrat = 0;
  // The order of the two conditions matters: the call fills FNumeroContrat, which the second one
  // then compares. A group whose components call for the empty contract passes even when the
  // request answers no, since there is no contract to set.
  if (base.FRequetesContrat->LeContratDuGroupeNumeroEstValide(NumeroCourant(), FNumeroContrat) ||
      FNumeroContrat == base.FContrat->NumeroArticleVide())
    return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote,
                             "NumeroContrat incorrect vis à vis des composants du groupe ");
}

// Writes the contract found by the last Tester, without working it out again, so it must run on
// the group just tested.
std::string TVerificateurValiditeContratDeGroupe::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  AppelServiceGroupe_ModifierContrat(BaseZYVDe(*this), NumeroCourant(), FNumeroContrat);
  return "Correction NumeroContrat pour le Groupe ";
}

bool TVerificateurValiditeContratDeGroupe::SupprimerViaService() {
  return AppelServiceGroupe_Supprimer(BaseZYVDe(*this), NumeroCourant());
}

// Compares each pair of parts once, in ascending order, and marks the lower of a linked pair. With
// parts 3, 5 and 8, where 3 is linked to 5 and 5 to 8, the marks are 3 and 5, and 8 stays. The
// highest part has nothing left to be compared with, so a group is never emptied by this check.
IPtr<IErreur> TVerificateurLiensPartiesDeGroupe::Tester(TOptionsVerificationArticle*) {
  FPartiesAVirer.clear();
  const TypeGroupe* groupe = ArticleEnPlace<TypeGroupe>();
  if (!groupe) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  const TCardinalDynArray parties = base.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(NumeroCourant());
  std::set<uint32_t> restantes(parties.begin(), parties.end());
  // The outer loop walks a copy because restantes loses an element at each turn; erasing from the
  // set being walked would invalidate its iterator.
  const std::set<uint32_t> cliche = restantes;
  for (uint32_t p : cliche) {
    // p is still in restantes at this point, hence the q != p. One linked part is enough to mark
    // p, so the search stops there.
    for (uint32_t q : restantes)
      if (q != p && base.FRelationPartiesDeClasse->PartiesLiees(p, q)) {
        FPartiesAVirer.insert(p);
        break;
      }
    // Removed whether marked or not: the pairs of p have all been seen, and a later part must not
    // be marked on account of a lower one.
    restantes.erase(p);
  }
  if (FPartiesAVirer.empty()) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Simple,
                             "Présence de partie liées pour le groupe " + std::to_string(NumeroCourant()) +
                                 " (nom=" + groupe->Nom.VersChaine() + ")");
}

// A substitute loses the part through the substitute interface, over its own weeks (the year's other
// weeks would spread the new substitute over them): a substitute that cannot be posed without the part
// is left as it is, any other failure ends the correction.
void TVerificateurLiensPartiesDeGroupe::EnleverPartieDuSubstitut(TBaseXiZYV& ABase, uint32_t ACours, uint32_t APartie) {
  // A copy, so that the weeks and the place handed to the service are those the substitute had
  // before the call.
  const TypeCours substitut = ABase.FCours->Get(ACours);
  IPtr<IServiceSubstitut> substituts;
  GetService(ABase.ListeProxies(), substituts);
  try {
    // The place and the length passed are the substitute's current ones: the call is meant to
    // change its resources, not to move it.
    substituts->ModifierRessourceCoursNumero(ACours, G::PartieDivision, APartie, 0, 0, substitut.DomaineCours,
                                             substitut.DomaineCours, ABase.FCours->PlaceVraie(substitut),
                                             ABase.FCours->DureeEnPlacesDeCoursNumero(ACours), false);
  } catch (const EErreurPoseSubstitutFairePlace&) {
    // Room cannot be made for the substitute without the part: it keeps it.
  }
}

void TVerificateurLiensPartiesDeGroupe::EnleverPartie(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t APartie) {
  // Places the relation table on the link between the part and the group. When there is none, the
  // group's courses are left alone too.
  if (!AccederRelationGroupeComposante(ABase, APartie, G::PartieDivision, AGroupe)) return;
  // The link is deleted by its number, read while the relation table still stands on it.
  const uint32_t relation = ABase.FRelationGroupeComposante->NumArticleCourant();
  AppelGarde<IServiceRelationGroupeComposante>(
      ABase, [&](IServiceRelationGroupeComposante& AService) { AService.Supprimer(relation); });
  // The loop below moves the current course; the guard puts the previous one back on leaving,
  // exceptions included.
  TSauvegardeCourants sauvegarde({ABase.FCours});
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  // The list is asked for once, by group and not by part, so the link deleted above does not
  // shorten it. A course that can no longer be reached is skipped.
  for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(G::Groupe, AGroupe)) {
    if (!ABase.FCours->AccederParNumero(cours)) continue;
    // Copied because the calls below may move or alter the current course.
    const TypeCours article = ABase.FCours->ArticleCourant();
    switch (article.StatutCours) {
      case TypeStatutCours::EnseignementNormal:
        // Both calls act on the current course, which is why it had to be reached by number first.
        // The groups holding the part go before the part itself, over the whole year.
        EnleverGroupesAvecComposanteDuCoursCourant(G::PartieDivision, APartie, annee);
        ModifierRessourceViaServiceCoursCourant(G::PartieDivision, APartie, 0, annee, false, true);
        break;
      case TypeStatutCours::EnseignementRemplacement:
      case TypeStatutCours::EnseignementAnnule:
      case TypeStatutCours::EnseignementPermanence: EnleverPartieDuSubstitut(ABase, cours, APartie); break;
      default: break;  // a council course keeps its resources
    }
  }
}

IPtr<IErreur> TVerificateurLiensPartiesDeGroupe::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  // The first correction does the work; a higher number means that the retest still found linked
  // parts, and trying again would bring nothing new.
  if (AOptions->NumeroCorrection() != 1) {
    // The parts could not all be taken out: the group stays as it is.
    AOptions->SetStopperVerifications(true);
    return nullptr;
  }
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t groupe = NumeroCourant();
  // Read before the parts are taken out, while the group is still the current article; the report
  // needs it afterwards.
  const std::string nom = Article<TypeGroupe>().Nom.VersChaine();
  for (uint32_t partie : FPartiesAVirer) EnleverPartie(base, groupe, partie);
  // The services may have moved the current group. The retest reads the current article, so
  // without this it could judge another group.
  if (base.FGroupe->NumArticleCourant() != groupe) base.FGroupe->AccederParNumero(groupe);
  if (TableauGroupeConcernes) TableauGroupeConcernes->push_back(groupe);
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur(TexteCorrectionLiensParties(groupe, nom));
}

// --- council unavailabilities ---

IPtr<IErreur> TVerificateurPlacesDeIndisponibiliteConseil::Tester(TOptionsVerificationArticle*) {
  const TypeIndisponibiliteConseil* indispo = ArticleEnPlace<TypeIndisponibiliteConseil>();
  if (!indispo) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  // Stays 0 when the council or its session cannot be found; no end place is below 0, so such an
  // unavailability fails.
  FNbPlacesSession = 0;
  if (const auto* conseil = base.FConseilDeClasse->GetArticle(indispo->NumeroConseil))
    if (const auto* session = base.FSessionConseil->GetArticle(conseil->FContenu.NumeroSession))
      FNbPlacesSession = session->FContenu.PlacesDansSession;
  // Places count from 0. In a session of 8 places, 6 to 7 passes, 6 to 8 runs over the end, and 5
  // to 4 is reversed.
  if (indispo->PlaceFin >= indispo->PlaceDebut && indispo->PlaceFin < FNbPlacesSession) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote,
                             "Débordement de session dans indisponibiliteConseil ");
}

std::string TVerificateurPlacesDeIndisponibiliteConseil::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TXiIndisponibiliteConseil& table = *BaseZYVDe(*this).FIndisponibiliteConseil;
  const uint32_t numero = NumeroCourant();
  TypeIndisponibiliteConseil indispo = table.Get(numero);
  // Only an interval that starts inside the session can be mended by cutting its end: with 8
  // places, 6 to 9 becomes 6 to 7, while 8 to 9 or 5 to 4 keeps its bounds. The condition on
  // PlaceDebut also ensures at least one place, so the subtraction below cannot wrap round.
  if (indispo.PlaceFin >= indispo.PlaceDebut && indispo.PlaceDebut < FNbPlacesSession &&
      indispo.PlaceFin >= FNbPlacesSession) {
    // The end cut to the session's last place, in the record under test.
    indispo.PlaceFin = FNbPlacesSession - 1;
    table.ModifierArticle(numero, indispo);
  }
  // Called whether or not the end was cut, with the bounds of the local copy.
  ModifierPlacesViaServiceIndisponibiliteConseil(numero, indispo.PlaceDebut, indispo.PlaceFin);
  return "Correction PlaceFin pour le IndisponibiliteConseil ";
}

bool TVerificateurPlacesDeIndisponibiliteConseil::SupprimerViaService() {
  return SupprimerViaServiceIndisponibiliteConseilCourant();
}

IPtr<IErreur> TVerificateurDoublonIndisponibiliteConseil::Tester(TOptionsVerificationArticle*) {
  FTableauDisponibilites.clear();
  const TypeIndisponibiliteConseil* indispo = ArticleEnPlace<TypeIndisponibiliteConseil>();
  if (!indispo) return nullptr;
  TXiIndisponibiliteConseil& table = *BaseZYVDe(*this).FIndisponibiliteConseil;
  // The number and bounds of the tested record seed the merge; they are kept in fields because
  // Corriger needs them after the test.
  FNumeroDisponibilite = NumeroCourant();
  FPlaceDebutMin = indispo->PlaceDebut;
  FPlaceFinMax = indispo->PlaceFin;
  // The helper widens the two bounds in place and gathers the numbers absorbed. Tested at 2 to 4,
  // beside 4 to 6 and 9 to 10 for the same council, the result is 2 to 6 with the second record
  // gathered and the third left alone.
  FusionnerIntervallesChevauchants(table.NumerosArticlesDeConseilNumero(indispo->NumeroConseil), FNumeroDisponibilite,
                                   FPlaceDebutMin, FPlaceFinMax, FTableauDisponibilites,
                                   [&](uint32_t ANumero, uint32_t& ADebut, uint32_t& AFin) {
                                     const auto* article = table.GetArticle(ANumero);
                                     // Answering false tells the helper that this number has no
                                     // bounds to offer.
                                     if (!article) return false;
                                     ADebut = article->FContenu.PlaceDebut;
                                     AFin = article->FContenu.PlaceFin;
                                     return true;
                                   });
  if (FTableauDisponibilites.empty()) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote,
                             "Il y a des doublons dans le IndisponibiliteConseil ");
}

IPtr<IErreur> TVerificateurDoublonIndisponibiliteConseil::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  if (AOptions->NumeroCorrection() != 1) {
    // Forgets the gathered numbers, so that nothing remains to be deleted once the correction is
    // given up.
    FTableauDisponibilites.clear();
    AOptions->SetStopperVerifications(true);
    return nullptr;
  }
  // Widening comes before deleting: if it raises, the deletion is not reached and the absorbed
  // records are still there.
  ModifierPlacesViaServiceIndisponibiliteConseil(FNumeroDisponibilite, FPlaceDebutMin, FPlaceFinMax);
  SupprimerTableauViaServiceIndisponibiliteConseil(
      TCardinalDynArray(FTableauDisponibilites.begin(), FTableauDisponibilites.end()));
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur("Suppression des doublons pour le IndisponibiliteConseil " + StrNumeroArticleCourant());
}

// --- single checks ---

bool VerifierSiNomPrenomEleveAvecTrim(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurNomPrenomEleveSansTrim>(ABase, ABase.FEleve, AOptions);
}

bool VerifierSiNomPrenomEleveGEPAvecTrim(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurNomPrenomEleveGEPSansTrim>(ABase, ABase.FEleveGEP, AOptions);
}

bool VerifierSiNomGroupeAvecTrim(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurClesUniquesSansTrimDeGroupe>(ABase, ABase.FGroupe, AOptions);
}

bool VerifierLiensPartiesDeGroupe(TBaseXiZYV& ABase, TOptionsVerification* AOptions,
                                  TCardinalDynArray* AGroupesConcernes) {
  // Built here rather than through VerifierSeul because the caller's array has to be attached
  // before the check runs.
  auto* check = Creer<TVerificateurLiensPartiesDeGroupe>(nullptr);
  if (AGroupesConcernes) check->TableauGroupeConcernes = AGroupesConcernes;
  return !TVerificateurTable::VerifierUnitaire(&ABase, ABase.FGroupe, AOptions, check);
}

bool CorrigerLiensPartiesDeGroupes(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  TCardinalDynArray groupes;
  // False as soon as something was found, corrected or not; the array tells which groups were
  // actually corrected.
  const bool rien = VerifierLiensPartiesDeGroupe(ABase, AOptions, &groupes);
  // The groups corrected would be offered to the operator for extraction (QuestionExtraireGroupesModifies);
  // the server has no window to ask in, and the question's answer is no: the extraction is left as it is,
  // and the event journal keeps which groups changed.
  if (groupes.empty()) return rien;
  std::string detail;
  for (uint32_t groupe : groupes) {
    const auto* article = ABase.FGroupe->GetArticle(groupe);
    // The separator goes before each line but the first, so the detail does not end with an empty
    // line.
    if (!detail.empty()) detail += "\r\n";
    // A group that can no longer be read keeps its line, with its number and an empty name.
    detail += TexteCorrectionLiensParties(groupe, article ? article->FContenu.Nom.VersChaine() : std::string());
  }
  try {
    // Without a journal the event is skipped; the result of the check is returned unchanged in
    // either case.
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBase, PrioriteAvertissement, MsgGroupesModifies, detail, 1);
  } catch (...) {
    // Journalling never fails towards the load.
  }
  return rien;
}

}  // namespace nv
