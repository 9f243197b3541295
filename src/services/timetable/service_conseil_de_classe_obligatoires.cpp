// The class councils' participants made obligatory, and the declarations of the service's proxy and rights.
#include <algorithm>

#include "engine/domain/conseils.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/service_conseil_de_classe.h"
#include "services/timetable/services_convocations_conseil.h"

namespace nv {

namespace {

using O = TypeOptionOperationTableau;
using E = TypeEtatCours;
using G = TypeGenreRessource;
using DC = TypeDiagnosticConseil;
using Q = TypeDroitQuoi;

}  // namespace

// Thirteen methods each carry the right a caller needs: the two that produce a council, Nouveau
// and DupliquerConseilDansSession, count as creation, and the other eleven as modification. Making
// a participant obligatory stays a modification even when the call also adds that participant to
// the council. The methods are named by strings, so renaming one in the interface means changing
// its string here as well, and the bound 13 must follow any added or removed row.
const TActionDeclaree TServiceConseilDeClasse::Actions[13] = {
    {MethodeDe<IServiceConseilDeClasse>("TraiterConseilSurModificationPlageDates"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("TraiterTableauConseilsSurModificationPlageDates"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("TraiterConseilSurChangementAnneeScolaire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("TraiterTableauConseilsSurChangementAnneeScolaire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("RendreObligatoireParticipantDeConvocationDans"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("SetObligatoireTableauProfsDansTableauConseils"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("RendreObligatoireParticipantDeConvocationDansTableau"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("RendreObligatoireProfesseurNumeroDans"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("RendreObligatoireProfesseurNumeroDansTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("Nouveau"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceConseilDeClasse>("EnleverProfesseurDesConseils"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("EnleverDuConseilRessourceNumeroDuGenre"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceConseilDeClasse>("DupliquerConseilDansSession"), TypeDroitDe::DE_Creer}};

// These five methods are tied to the obligatory-character right instead of being left without a
// subject of their own here. Each of them also has a row in Actions, so a new method that sets the
// obligatory flag needs an entry in both arrays.
const TSujetDeclare TServiceConseilDeClasse::Sujets[5] = {
    {MethodeDe<IServiceConseilDeClasse>("RendreObligatoireParticipantDeConvocationDans"),
     Q::DQ_Conseil_CaractereObligatoire},
    {MethodeDe<IServiceConseilDeClasse>("SetObligatoireTableauProfsDansTableauConseils"),
     Q::DQ_Conseil_CaractereObligatoire},
    {MethodeDe<IServiceConseilDeClasse>("RendreObligatoireParticipantDeConvocationDansTableau"),
     Q::DQ_Conseil_CaractereObligatoire},
    {MethodeDe<IServiceConseilDeClasse>("RendreObligatoireProfesseurNumeroDans"), Q::DQ_Conseil_CaractereObligatoire},
    {MethodeDe<IServiceConseilDeClasse>("RendreObligatoireProfesseurNumeroDansTableau"),
     Q::DQ_Conseil_CaractereObligatoire}};

// The out array of `SetObligatoireTableauProfsDansTableauConseils` is not declared: its numbers travel as
// they are.
bool TServiceConseilDeClasse::Depositionner(uint32_t ANumeroCours, bool AGarde) {
  // The caller chooses what a failure means. With AGarde true the exception stops here and the
  // answer is false, so the caller's transaction goes on with the council still in place. With
  // AGarde false the exception leaves the method and interrupts the caller's work.
  try {
    ServiceDeListe<IServiceCoursConseilDeClasse>(ListeProxies())->DepositionnerCoursConseil(ANumeroCours);
  } catch (...) {
    if (!AGarde) throw;
    return false;
  }
  // A locked council stays where it is: it is not reported as unplaced.
  const TypeCours cours = FBaseXiZYV->FCours->Get(ANumeroCours);
  // The answer comes from the course record as read after the call, not from the mere absence of
  // an exception. Both conditions must hold, so a call that returned normally but left the course
  // placed gives false.
  return cours.Etat == E::APoser && cours.Place == 0xFFFF;
}

// Works on the convocation of one participant, whatever its kind, where
// RendreObligatoireProfesseurNumeroDans works on the relations between the course and a teacher. A
// missing convocation is created only on request, and the council is unplaced when the chosen
// constraints report a conflict.
void TServiceConseilDeClasse::RendreObligatoireParticipantDeConvocationDans(
    uint32_t ANumeroConseilDeClasse, TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
    bool AAjouterRessourceDansConseil, TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
    bool& AConseilEstDepositionne) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // The out flag starts at false and receives its real value only after the transaction has ended.
  // A reference check or a write that throws therefore leaves the caller with false, even if the
  // unplacing had already been done inside the transaction.
  AConseilEstDepositionne = false;
  TXi::VerifierReference(b.TableDuGenreParticipantConseil(AGenreParticipant), ANumeroParticipant, false);
  const TypeConseilDeClasse conseil = Table()->Get(ANumeroConseilDeClasse);
  bool depositionne = false;
  EnTransaction(*this, [&] {
    uint32_t convocation = 0;
    IPtr<IServiceConvocationConseil> convocations = ServiceDeListe<IServiceConvocationConseil>(ListeProxies());
    // Either Existe finds the convocation and gives its number, or Creer supplies it. Past this
    // block the number designates a real convocation, which the last step of the transaction
    // relies on.
    if (!b.FConvocationConseil->Existe(AGenreParticipant, ANumeroParticipant, ANumeroConseilDeClasse, convocation)) {
      // This return leaves only the lambda. The method still reaches its last line and reports
      // that the council was not unplaced.
      if (!AAjouterRessourceDansConseil) return;  // nothing written: the empty transaction commits
      convocations->Creer(ANumeroConseilDeClasse, AGenreParticipant, ANumeroParticipant, convocation);
    }
    // The diagnostic runs after the possible creation and considers the constraints given in
    // AContraintesAPrendreEnCompte. One reported conflict is enough to try the unplacing. That
    // attempt is guarded, so its failure does not prevent the convocation from becoming
    // obligatory.
    if (!DiagnosticsConseilAvecParticipant(b, AGenreParticipant, ANumeroParticipant, ANumeroConseilDeClasse,
                                           AContraintesAPrendreEnCompte)
             .EstVide())
      depositionne = Depositionner(conseil.NumeroCours, true);
    convocations->ModifierEstObligatoire(convocation, true);
  });
  AConseilEstDepositionne = depositionne;
}

// The obligation of a teacher is held by the relations between the council's course and that
// teacher, and there may be several of them, so the method walks through them all instead of
// changing a single record.
void TServiceConseilDeClasse::RendreObligatoireProfesseurNumeroDans(uint32_t ANumeroConseilDeClasse,
                                                                    uint32_t ANumeroProfesseur,
                                                                    bool AAjouterRessourceDansConseil,
                                                                    TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
                                                                    bool& AConseilEstDepositionne) {
  TBaseXiZYV& b = *FBaseXiZYV;
  AConseilEstDepositionne = false;
  TXi::VerifierReference(b.FProfesseur, ANumeroProfesseur, false);
  const TypeConseilDeClasse conseil = Table()->Get(ANumeroConseilDeClasse);
  bool depositionne = false;
  EnTransaction(*this, [&] {
    // A teacher absent from the course is either added or ends the work without any write, in
    // which case the flag stays false. The diagnostic and the loop below can thus count on the
    // teacher being in the course.
    if (!b.FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
            G::Professeur, ANumeroProfesseur, conseil.NumeroCours, TypeDomaine::DomainePlein(), false)) {
      if (!AAjouterRessourceDansConseil) return;
      AjouterRessourceAuCoursConseil(G::Professeur, ANumeroProfesseur, true, conseil.NumeroCours);
    }
    // The conflict is computed before the relations change and kept for the end, with the value
    // true passed as the obligatory state to test. Moving this below the loop would make the
    // diagnostic see relations already modified.
    const bool conflit = !DiagnosticsConseilAvecRessource(b, G::Professeur, ANumeroProfesseur, true,
                                                          AContraintesAPrendreEnCompte, ANumeroConseilDeClasse)
                              .EstVide();
    IPtr<IServiceCours_DirectBasNiveau> ecrivain;
    for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(
             conseil.NumeroCours, G::Professeur, ANumeroProfesseur, TypeDomaine::DomainePlein())) {
      TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
      // Relations already obligatory are not written again. With three relations of which one is
      // already obligatory, two are modified; with all three obligatory, no writer is even
      // obtained.
      if (relation.RessourceObligatoire) continue;
      relation.RessourceObligatoire = true;
      // The writer is obtained at the first relation that really changes, then serves for the
      // following ones.
      if (!ecrivain) ecrivain = Ecrivain();
      ecrivain->DoModifierRelationCoursRessource(r, relation);
    }
    // Guarded unplacing: if it fails, the relations written above are kept and the council is
    // reported as not unplaced.
    if (conflit) depositionne = Depositionner(conseil.NumeroCours, true);
  });
  AConseilEstDepositionne = depositionne;
}

// Handles one teacher in one council for the array method. It can set or clear the obligation, and
// it never adds the teacher: a council whose course does not contain them is left without opening
// a transaction.
void TServiceConseilDeClasse::SetObligatoireProfDansConseil(uint32_t ANumeroProfesseur, uint32_t ANumeroConseil,
                                                            bool AObligatoire, bool ADepositionnerConseils,
                                                            EnsembleCardinal& ADepositionnes) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FProfesseur, ANumeroProfesseur, false);
  const TypeConseilDeClasse conseil = Table()->Get(ANumeroConseil);
  if (!b.FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
          G::Professeur, ANumeroProfesseur, conseil.NumeroCours, TypeDomaine::DomainePlein(), false))
    return;
  EnTransaction(*this, [&] {
    // Only setting the obligation can raise a conflict, so the diagnostic is limited to this
    // branch, and it looks for DConseilObligatoire alone instead of a set chosen by the caller.
    if (AObligatoire) {
      const bool conflit = !DiagnosticsConseilAvecRessource(b, G::Professeur, ANumeroProfesseur, AObligatoire,
                                                            {DC::DConseilObligatoire}, ANumeroConseil)
                                .EstVide();
      // Without permission to unplace, a conflict means that nothing is written for this pair.
      // With permission, a failed unplacing throws, because AGarde is false, and the relations
      // stay unchanged. If the call succeeds but the course remains placed, the obligation is
      // still written and the council is not added to ADepositionnes.
      if (conflit && !ADepositionnerConseils) return;
      if (conflit && Depositionner(conseil.NumeroCours, false)) ADepositionnes.Add(ANumeroConseil);
    } else if (b.FRequetesConseils->LeProfNumeroEstProfPrincipalDuConseilNumero(ANumeroProfesseur, ANumeroConseil)) {
      return;  // a main teacher stays obligatory
    }
    IPtr<IServiceCours_DirectBasNiveau> ecrivain;
    for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(conseil.NumeroCours, G::Professeur,
                                                                                   ANumeroProfesseur)) {
      TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
      // The comparison works in both directions: when clearing, relations that are already
      // optional are skipped, just as obligatory ones are when setting.
      if (relation.RessourceObligatoire == AObligatoire) continue;
      relation.RessourceObligatoire = AObligatoire;
      if (!ecrivain) ecrivain = Ecrivain();
      ecrivain->DoModifierRelationCoursRessource(r, relation);
    }
  });
}

IPtr<IResultat> TServiceConseilDeClasse::SetObligatoireTableauProfsDansTableauConseils(
    const TCardinalDynArray& ATabProfesseurs, const TCardinalDynArray& ATabConseils, bool AObligatoire,
    bool ADepositionnerConseils, TCardinalDynArray& AConseilsDepositionnes, O AOption) {
  EnsembleCardinal depositionnes;
  // The hand-over object is bound to the collection while it is still empty, and it must be
  // declared after it: locals are destroyed in reverse order, so the collection is still alive
  // when this object goes away.
  const TRemise<EnsembleCardinal> remise{depositionnes, AConseilsDepositionnes};
  IPtr<TResultatOperationTableau> resultat = NouveauResultatTableau(TypeOperationTableau::Modification);
  resultat->FTableXi = Table();
  // The councils are run through once per teacher, all into the same result, which is turned into
  // the answer only after the last teacher. Two teachers and three councils make up to six calls.
  for (uint32_t professeur : ATabProfesseurs)
    OperationTableau(resultat, ATabConseils, AOption, SansResultat([&](uint32_t conseil) {
                       SetObligatoireProfDansConseil(professeur, conseil, AObligatoire, ADepositionnerConseils,
                                                     depositionnes);
                     }));
  IPtr<IResultat> reponse;
  resultat->Renseigner(reponse, AOption);
  return reponse;
}

// Shared by the two array methods that make one person obligatory in several councils. AUnique is
// the single-council call, and it reports the unplacing through its second argument.
template <class F>
IPtr<IResultat> TServiceConseilDeClasse::TableauDepositionnes(const TCardinalDynArray& AConseils,
                                                              TCardinalDynArray& AConseilsDepositionnes, O AOption,
                                                              F AUnique) {
  TCardinalDynArray depositionnes;
  const TRemise<TCardinalDynArray> remise{depositionnes, AConseilsDepositionnes};
  return TableauStandard(TypeOperationTableau::Modification, AConseils, AOption, SansResultat([&](uint32_t conseil) {
                           // The flag is new for each council, so one council's answer cannot leak
                           // into the next. The number is recorded after AUnique returns: a call
                           // that throws adds nothing to the list.
                           bool depositionne = false;
                           AUnique(conseil, depositionne);
                           if (depositionne) depositionnes.push_back(conseil);
                         }));
}

// The same participant and constraints apply to each council. One without a convocation for this
// participant is left unchanged unless AAjouterRessourceDansConseil is set, and then does not
// appear in AConseilsDepositionnes.
IPtr<IResultat> TServiceConseilDeClasse::RendreObligatoireParticipantDeConvocationDansTableau(
    const TCardinalDynArray& ATableauConseilsDeClasse, TypeGenreParticipantConseil AGenreParticipant,
    uint32_t ANumeroParticipant, bool AAjouterRessourceDansConseil, TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
    TCardinalDynArray& AConseilsDepositionnes, O AOption) {
  return TableauDepositionnes(
      ATableauConseilsDeClasse, AConseilsDepositionnes, AOption, [&](uint32_t AConseil, bool& ADepositionne) {
        RendreObligatoireParticipantDeConvocationDans(AConseil, AGenreParticipant, ANumeroParticipant,
                                                      AAjouterRessourceDansConseil, AContraintesAPrendreEnCompte,
                                                      ADepositionne);
      });
}

IPtr<IResultat> TServiceConseilDeClasse::RendreObligatoireProfesseurNumeroDansTableau(
    const TCardinalDynArray& ATableauConseilsDeClasse, uint32_t ANumeroProfesseur, bool AAjouterRessourceDansConseil,
    TypeDiagnosticsConseil AContraintesAPrendreEnCompte, TCardinalDynArray& AConseilsDepositionnes, O AOption) {
  return TableauDepositionnes(
      ATableauConseilsDeClasse, AConseilsDepositionnes, AOption, [&](uint32_t AConseil, bool& ADepositionne) {
        RendreObligatoireProfesseurNumeroDans(AConseil, ANumeroProfesseur, AAjouterRessourceDansConseil,
                                              AContraintesAPrendreEnCompte, ADepositionne);
      });
}

}  // namespace nv
