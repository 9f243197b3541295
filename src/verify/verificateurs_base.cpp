// The levels of the tree of verifiers of a product base, their table verifiers, and the maker the server
// bases use.
#include "verify/verificateurs_base.h"

#include "bases/manifeste_zyv.h"
#include "core/conversion_dynamique.h"
#include "engine/domain/verificateur_cours.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/timetable/table_zyv_cours.h"
#include "storage/timetable/net_base_serveur.h"
#include "verify/catalogue_verifications.h"
#include "verify/declaration_verifications.h"

namespace nv {

// The tables of the shared school base and of the product base, in the order their verifiers are made.
#define NV_VERIFICATEURS_DRV(E)                    \
  E(ActeMedical)                                   \
  E(ActeurDossier)                                 \
  E(AHE)                                           \
  E(Alternance)                                    \
  E(AlternanceGEP)                                 \
  E(Authentifiant)                                 \
  E(AutorisationPersonnel)                         \
  E(AutorisationProfesseur)                        \
  E(AvisOrientation)                               \
  E(Calendrier)                                    \
  E(Civilite)                                      \
  E(ClasseHistorique)                              \
  E(ClassePrev)                                    \
  E(Competence)                                    \
  E(ConstanteGEP)                                  \
  E(ContraintesClasse)                             \
  E(ContraintesProfesseur)                         \
  E(Contrat)                                       \
  E(ControleDemiPension)                           \
  E(Coordonnees)                                   \
  E(Departement)                                   \
  E(Discipline)                                    \
  E(DisciplineGEP)                                 \
  E(DivisionGEP)                                   \
  E(DomaineProfessionnel)                          \
  E(DossierMedical)                                \
  E(ElementPilierDeCompetence)                     \
  E(EleveHistorique)                               \
  E(Etablissement)                                 \
  E(EtablissementBase)                             \
  E(EtiquetteCours)                                \
  E(ExamenScolaire)                                \
  E(FonctionEntreprise)                            \
  E(FonctionPersonnel)                             \
  E(FonctionProf)                                  \
  E(GenreEtablissement)                            \
  E(Grade)                                         \
  E(GroupeGEP)                                     \
  E(InfoMedicale)                                  \
  E(InspecteurPedagogique)                         \
  E(InternetAliment)                               \
  E(InternetEnumere)                               \
  E(InternetEvenement)                             \
  E(InternetListeReponse)                          \
  E(InternetRelationRepasAliment)                  \
  E(InternetRepas)                                 \
  E(LienParente)                                   \
  E(LieuDossier)                                   \
  E(LV1)                                           \
  E(Matiere)                                       \
  E(MatiereGEP)                                    \
  E(MEFGEP)                                        \
  E(MEFStat4GEP)                                   \
  E(MetaMatiere)                                   \
  E(ModaliteAffectation)                           \
  E(ModaliteGEP)                                   \
  E(ModaliteService)                               \
  E(MotifDeSortie)                                 \
  E(NatureSupport)                                 \
  E(Niveau)                                        \
  E(ObjetDossier)                                  \
  E(Option)                                        \
  E(Orientation)                                   \
  E(Palier)                                        \
  E(Pays)                                          \
  E(PeriodeCalendrier)                             \
  E(Personnel)                                     \
  E(PilierDeCompetence)                            \
  E(Professeur)                                    \
  E(ProfesseurGEP)                                 \
  E(ProfesseurHistorique)                          \
  E(Profession)                                    \
  E(Provenance)                                    \
  E(RegimeEleve)                                   \
  E(RegimeSortie)                                  \
  E(RelationAlternancePeriodeCalendrierCalendrier) \
  E(RelationDossierInfoMedical)                    \
  E(RelationMatiereMatiereGEP)                     \
  E(RelationPalierPilierDeCompetence)              \
  E(RelationProfessionSituation)                   \
  E(RelationSalles)                                \
  E(Responsable)                                   \
  E(ResponsableGEP)                                \
  E(Salle)                                         \
  E(SalleGEP)                                      \
  E(Sequence)                                      \
  E(SequenceGrille)                                \
  E(Site)                                          \
  E(Situation)                                     \
  E(SousItem)                                      \
  E(StatsPageInternet)                             \
  E(Statut)                                        \
  E(StatutEleve)                                   \
  E(StructureClassePrev)                           \
  E(SujetDeStage)                                  \
  E(SurMatiere)                                    \
  E(TrajetSite)                                    \
  E(Ville)                                         \
  E(Zone)

// The course table's verifier, between the two, is the course verifier.
#define NV_VERIFICATEURS_ZYV_AVANT_COURS(E) \
  E(AbsenceRessource)                       \
  E(AlignementMatierePrevisionnel)          \
  E(AlignementPrevisionnel)                 \
  E(AnnulationCours)                        \
  E(AutreParticipantConseil)                \
  E(Classe)                                 \
  E(ConseilDeClasse)                        \
  E(ContrainteMatiereClasse)                \
  E(ConvocationConseil)

// Continues the alphabetical list after Cours. Each name is expanded twice, once to declare its
// verifier class and once to add that verifier to the tree, so one entry here does both. The name
// is pasted after F to reach the field of TBaseXiZYV, so it must match that field exactly. Cours
// stays out of both lists because its verifier class comes from an included header and is added by
// hand between them.
#define NV_VERIFICATEURS_ZYV_APRES_COURS(E)  \
  E(CoursGenantSession)                      \
  E(CoursPrevisionnel)                       \
  E(Disponibilite)                           \
  E(DisponibiliteRencontre)                  \
  E(Eleve)                                   \
  E(EleveGEP)                                \
  E(Famille)                                 \
  E(Groupe)                                  \
  E(HoraireSession)                          \
  E(IndisponibiliteConseil)                  \
  E(IndisponibiliteParticipantConseil)       \
  E(JourFerie)                               \
  E(LibelleCours)                            \
  E(MEF)                                     \
  E(Modalite)                                \
  E(ModificationRessource)                   \
  E(MotifAbsenceRessource)                   \
  E(PartieDeClasse)                          \
  E(Partition)                               \
  E(PeriodeNotation)                         \
  E(PoleDisciplinaire)                       \
  E(Ponderation)                             \
  E(PrefsOptim)                              \
  E(PresidentConseil)                        \
  E(PrioriteRessourceGroupeDeSalles)         \
  E(ProfesseurPrevisionnel)                  \
  E(Publication)                             \
  E(RelationAbsenceProf)                     \
  E(RelationAssouplissementMatiereRessource) \
  E(RelationClasseMatiere)                   \
  E(RelationClasseMEF)                       \
  E(RelationClassePrevMef)                   \
  E(RelationClasseSessionRencontre)          \
  E(RelationCours)                           \
  E(RelationCoursEtiquette)                  \
  E(RelationCoursRessource)                  \
  E(RelationCoursServiceGEP)                 \
  E(RelationCoursSubstitut)                  \
  E(RelationDisciplineStructurePRV)          \
  E(RelationDivisionMEFGEP)                  \
  E(RelationFamille)                         \
  E(RelationGroupeComposante)                \
  E(RelationGroupeDivisionGEP)               \
  E(RelationGroupeEleveGEP)                  \
  E(RelationMatiereEleve)                    \
  E(RelationMatiereEleveGEP)                 \
  E(RelationMatiereMEF)                      \
  E(RelationMatiereMEFGEP)                   \
  E(RelationPartiesDeClasse)                 \
  E(RelationProfAHE)                         \
  E(RelationProfesseurPrevisionnel)          \
  E(RelationProfesseurProfesseurGEP)         \
  E(RelationProfMatiere)                     \
  E(RelationProfNiveau)                      \
  E(RelationProfPoleDisciplinaire)           \
  E(RelationProfsIncompatibles)              \
  E(RelationRelationsMatiereMEF)             \
  E(RelationRemplacantMatiere)               \
  E(RelationRencontreResponsable)            \
  E(RelationRessourceEleve)                  \
  E(RelationServicePrevisionnelMatiereMEF)   \
  E(RelationServicesPrevisionnels)           \
  E(RelationSessionRencontreProfSalle)       \
  E(RelationStructureMatiereMEF)             \
  E(RelationStructureServiceClassePrev)      \
  E(RelationViolationCours)                  \
  E(Rencontre)                               \
  E(ResponsablesEleve)                       \
  E(ResponsablesEleveGEP)                    \
  E(SaisiePrecision)                         \
  E(ServiceGEP)                              \
  E(ServicePrevisionnel)                     \
  E(SessionConseil)                          \
  E(SessionRencontre)                        \
  E(SousFamille)                             \
  E(StructurePRV)                            \
  E(Violation)

namespace {

// Gives the base under the class that declares the table fields the second and third levels read.
// The reference is to the caller's own object: nothing is copied and no ownership moves.
template <class B>
B& BaseDeClasse(TBaseXi* ABaseXi) {
  // The class is checked at run time because BaseXi() only promises a TBaseXi. Without the check,
  // the fields F<Table> would be read from an object that may not have them.
  auto* base = ConversionDynamique<B>(ABaseXi);
  // Raises rather than returning null, so the callers can use the reference at once, with no test
  // of their own.
  if (!base) throw EIntfCastError("Transtypage de classe incorrect");
  return *base;
}

// The table class of a base's field.
#define NV_VB_CLASSE(B, T) std::remove_pointer_t<decltype(B::F##T)>

// These four name their table class outright, since the first level finds its tables by class and
// not through a field. The lists below take the class from the field's declared type: for Matiere,
// the type of TBaseXiDrv::FMatiere with its pointer removed. A field whose type changes therefore
// carries its verifier along. The classes are declared in the unnamed namespace, so they are
// visible in this unit only.
NV_VERIFICATEUR_TABLE(LettreEnvoyee, TXiLettreEnvoyee)
NV_VERIFICATEUR_TABLE(LettreType, TXiLettreType)
NV_VERIFICATEUR_TABLE(SMSEnvoye, TXiSMSEnvoye)
NV_VERIFICATEUR_TABLE(SMSType, TXiSMSType)
#define NV_VB_CLASSES_DRV(T) NV_VERIFICATEUR_TABLE(T, NV_VB_CLASSE(TBaseXiDrv, T))
NV_VERIFICATEURS_DRV(NV_VB_CLASSES_DRV)
#define NV_VB_CLASSES_ZYV(T) NV_VERIFICATEUR_TABLE(T, NV_VB_CLASSE(TBaseXiZYV, T))
NV_VERIFICATEURS_ZYV_AVANT_COURS(NV_VB_CLASSES_ZYV)
NV_VERIFICATEURS_ZYV_APRES_COURS(NV_VB_CLASSES_ZYV)

template <class V>
void Ajouter(TVerificateurBase& AArbre, TBaseXi* ABaseXi, TXiClientServeur_* ATable) {
  // A base without the table gives a null pointer here and gets no verifier for it; the tables
  // after it are still added in their order. Code that later asks the tree for a verifier must
  // therefore expect to find none. The verifier made here belongs to the tree once added.
  if (ATable) AArbre.AjouterVerificateurTable(Creer<V>(ABaseXi, ATable, true));
}

// Makes the most derived level, so that the virtual calls on the tree go through all three
// generations. It is a plain function because its address is what the constant at the end of the
// namespace hands to DefinirFabriqueVerificateurBase while it is initialised; no explicit call
// from elsewhere is needed to install it.
TVerificateurBase* NouvelArbre(TBaseXi* ABaseXi) { return Creer<TVerificateurBaseZYV>(ABaseXi); }

}  // namespace

// Works on the base as a plain TBaseXi, without converting it, so this level does not depend on
// which product the base belongs to. Its four verifiers come before those of the later levels,
// which call this method first.
void TVerificateurBaseCP::AjouterVerificateursTables() {
  TBaseXi* base = BaseXi();
  // Ends this level only: a derived level that called it goes on to its own conversion of the
  // base.
  if (!base) return;
  // The lookup goes by class descriptor and also accepts a derived table class, so a product that
  // derives its own letter table still gets this verifier. A null result is dropped by Ajouter, as
  // for the three lookups below.
  Ajouter<TVerificateurLettreEnvoyee>(*this, base, base->TableDeriveeDe(TXiLettreEnvoyee::ClasseStatique()));
  Ajouter<TVerificateurLettreType>(*this, base, base->TableDeriveeDe(TXiLettreType::ClasseStatique()));
  Ajouter<TVerificateurSMSEnvoye>(*this, base, base->TableDeriveeDe(TXiSMSEnvoye::ClasseStatique()));
  Ajouter<TVerificateurSMSType>(*this, base, base->TableDeriveeDe(TXiSMSType::ClasseStatique()));
}

// No generation comes before this one, so there is nothing to append here. The next level calls
// this method by name, so a check added here would come before those of CompletionsLettresEtSMS.
void TVerificateurBaseCP::CompleterVerificateursTables() { TVerificateurBase::CompleterVerificateursTables(); }

// The parent's verifiers are made before the base is converted. A base of the wrong class thus
// raises when the letter and SMS verifiers may already be in the tree, and the caller must not
// take the tree as complete after the exception.
void TVerificateurBaseDrv::AjouterVerificateursTables() {
  TVerificateurBaseCP::AjouterVerificateursTables();
  TBaseXiDrv& base = BaseDeClasse<TBaseXiDrv>(BaseXi());
// For Matiere this becomes Ajouter<TVerificateurMatiere>(*this, &base, base.FMatiere). The field
// converts implicitly to TXiClientServeur_*, so each listed table class must derive from it. The
// macro is undefined right after its use because it relies on the local name base.
#define NV_VB_AJOUTER_DRV(T) Ajouter<TVerificateur##T>(*this, &base, base.F##T);
  // The order of the list is the order in which the verifiers are added. A listed name without its
  // field in TBaseXiDrv stops the compilation, whereas a field left out of the list gets no
  // verifier and nothing reports it.
  NV_VERIFICATEURS_DRV(NV_VB_AJOUTER_DRV)
#undef NV_VB_AJOUTER_DRV
}

// Needs the verifiers to be in the tree already, since it looks them up and makes none. Run before
// AjouterVerificateursTables, it would find no verifier and append nothing.
void TVerificateurBaseDrv::CompleterVerificateursTables() {
  TVerificateurBaseCP::CompleterVerificateursTables();
  TBaseXiDrv& base = BaseDeClasse<TBaseXiDrv>(BaseXi());
  // The sent letters' and SMS's checks of their addressees and targets, after their own.
  for (const TCompletionVerificateur& completion : CompletionsLettresEtSMS()) {
    // Two steps, because an entry names a table class while verifiers are found by table: the
    // class gives this base's table, and the table gives its verifier. The entry's Table pointer
    // is dereferenced untested, so a catalogue must fill it in.
    TVerificateurTable* verificateur = GetVerificateurTable(base.TableDeriveeDe(*completion.Table));
    // The check is created only once its verifier is known, so none is left without an owner when
    // the base lacks the table. Entries for the same table append their checks in the order of the
    // list.
    if (verificateur) verificateur->AjouterVerificationArticle(completion.Creer());
  }
}

// Same pattern one generation further: the two earlier levels add their verifiers first, then the
// base is converted again, this time to the product's class. A base that is a TBaseXiDrv but not a
// TBaseXiZYV passes the parent's conversion and raises here.
void TVerificateurBaseZYV::AjouterVerificateursTables() {
  TVerificateurBaseDrv::AjouterVerificateursTables();
  TBaseXiZYV& base = BaseDeClasse<TBaseXiZYV>(BaseXi());
// Differs from the macro of the level above only in the class of base, whose fields are now those
// of TBaseXiZYV.
#define NV_VB_AJOUTER_ZYV(T) Ajouter<TVerificateur##T>(*this, &base, base.F##T);
  // The list is in two parts so that Cours keeps its alphabetical place, after ConvocationConseil
  // and before CoursGenantSession. A new table goes into the part where its name falls.
  NV_VERIFICATEURS_ZYV_AVANT_COURS(NV_VB_AJOUTER_ZYV)
  Ajouter<TVerificateurCours>(*this, &base, base.FCours);
  // Ends with Violation, the last verifier this level adds.
  NV_VERIFICATEURS_ZYV_APRES_COURS(NV_VB_AJOUTER_ZYV)
#undef NV_VB_AJOUTER_ZYV
}

// Appends no check of its own; the completions of the letters and SMS are done by the parent call.
void TVerificateurBaseZYV::CompleterVerificateursTables() {
  TVerificateurBaseDrv::CompleterVerificateursTables();
  // The returned reference is dropped on purpose: the call is there for its exception, so a base
  // of another class raises in this phase as it does when the tables are added.
  BaseDeClasse<TBaseXiZYV>(BaseXi());
}

// The server bases make this tree.
[[maybe_unused]] const TFabriqueVerificateurBase GFabriqueVerificateurBaseInstallee =
    (DefinirFabriqueVerificateurBase(&NouvelArbre), &NouvelArbre);

}  // namespace nv
