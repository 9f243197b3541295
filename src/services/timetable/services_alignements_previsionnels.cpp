/*
 * Keeps forecast alignments and their subjects, and merges one alignment into another. Plain
 * creations, changes and deletions go through the shared table-service routines, the deletions
 * guided by the two Cascades tables. The merge checks its references, then in one transaction
 * folds the source's subjects one by one into the target, deletes the source's course and the
 * source, and finally sets the target's level, subject and colour. Rows of other tables are
 * written through their own services, taken from the proxy list.
 */
#include "services/timetable/services_alignements_previsionnels.h"

#include <algorithm>

#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAlignementPrevisionnel)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAlignementMatierePrevisionnel)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

}  // namespace

// --- alignments -------------------------------------------------------------------------------------------

const TActionDeclaree TServiceAlignementPrevisionnel::Actions[2] = {
    {MethodeDe<IServiceAlignementPrevisionnel>("RegrouperAlignementAvecAlignementCible"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceAlignementPrevisionnel>("RegrouperAlignementAvecAlignementCibleTableau"),
     TypeDroitDe::DE_Modifier}};

// Each entry pairs a lookup of the rows hanging on alignment n with the way to remove them. The
// removal goes through the service of those rows, so deleting a subject also runs that subject's
// own cascade.
const TCascadeZYV TServiceAlignementPrevisionnel::Cascades[2] = {
    {"its subjects deleted through IServiceAlignementMatierePrevisionnel (their teachers with them)",
     [](TBaseXiZYV& b, uint32_t n) {
       return b.FAlignementMatierePrevisionnel->NumerosArticlesDAlignementPrevNumero(n);
     },
     SupprimerParService<IServiceAlignementMatierePrevisionnel>},
    {"its forecast courses deleted through IServiceCoursPrevisionnel",
     [](TBaseXiZYV& b, uint32_t n) { return b.FCoursPrevisionnel->NumerosArticlesDAlignementPrevNumero(n); },
     SupprimerParService<IServiceCoursPrevisionnel>}};

void TServiceAlignementPrevisionnel::CreerSurModele(TypeAlignementPrevisionnel& AAlignementPrevisionnel,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AAlignementPrevisionnel);
}

void TServiceAlignementPrevisionnel::Creer(uint32_t ANumeroMatiere, TColor ACouleur, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeAlignementPrevisionnel& a) {
    a.NumeroMatiere = ANumeroMatiere;
    a.Couleur = ACouleur;
  });
}

void TServiceAlignementPrevisionnel::Supprimer(uint32_t ANumeroAlignementPrevisionnel) {
  SupprimerStandard(ANumeroAlignementPrevisionnel);
}

void TServiceAlignementPrevisionnel::ModifierMatiere(uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroMatiere) {
  // Checked before the change, so a subject that does not exist is refused with the row untouched.
  TXi::VerifierReference(FBaseXiZYV->FMatiere, ANumeroMatiere, false);
  ModifierStandard(ANumeroAlignementPrevisionnel,
                   [&](TypeAlignementPrevisionnel& a) { a.NumeroMatiere = ANumeroMatiere; });
}

void TServiceAlignementPrevisionnel::ModifierCouleur(uint32_t ANumeroAlignementPrevisionnel, TColor ACouleur) {
  ModifierStandard(ANumeroAlignementPrevisionnel, [&](TypeAlignementPrevisionnel& a) { a.Couleur = ACouleur; });
}

// Folds one source subject into the target alignment; the caller provides the transaction and has
// already checked the course. The source's teachers are left in place here: they go when the
// caller deletes the source and its cascade reaches this subject.
void TServiceAlignementPrevisionnel::RegrouperAlignementMatiere(uint32_t AAlignementMatiere, uint32_t ACible,
                                                                uint32_t ACoursCible) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeAlignementMatierePrevisionnel source;
  if (!b.FAlignementMatierePrevisionnel->TryGet(AAlignementMatiere, source)) return;
  TListeProxiesServicesInvocables* liste = ListeProxies();
  const TCardinalDynArray services =
      b.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(AAlignementMatiere);
  // Looks for the same subject in the target first, to avoid giving it a second row. Zero means
  // none, and Creer then puts the new row's number in cible.
  uint32_t cible = b.FAlignementMatierePrevisionnel->NumeroParMatiereEtAlignementPrev(source.NumeroMatiere, ACible);
  if (cible == 0)
    ServiceDeListe<IServiceAlignementMatierePrevisionnel>(liste)->Creer(source.NumeroMatiere, ACible, cible);
  // The wished teachers that exist, once each in ascending order, and the larger of the two counts of
  // teachers without one.
  EnsembleCardinal souhaites;
  // Besides returning its count, each call adds to the shared set souhaites, so both subjects must
  // be counted before the set is read. Example: with source wishes 7 and 0 and target wishes 7, 9,
  // 0 and 0, all teachers existing, the set becomes 7 and 9, the counts 1 and 2, and four rows are
  // created with wishes 0, 0, 7 and 9.
  auto compter = [&](uint32_t AMatiere) {
    uint32_t sansSouhait = 0;
    for (uint32_t poste : b.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(AMatiere)) {
      const uint32_t souhaite = b.FProfesseurPrevisionnel->Get(poste).NumeroProfSouhaite;
      // A wish for a teacher no longer in the table counts as no wish, so the row still weighs in
      // the count.
      if (souhaite != 0 && b.FProfesseur->Existe(souhaite))
        souhaites.Add(souhaite);
      else
        ++sansSouhait;
    }
    return sansSouhait;
  };
  const uint32_t sansSouhaitSource = compter(AAlignementMatiere);
  const uint32_t sansSouhait = std::max(sansSouhaitSource, compter(cible));
  IPtr<IServiceProfesseurPrevisionnel> postes = ServiceDeListe<IServiceProfesseurPrevisionnel>(liste);
  // The target's old teachers are replaced, not patched. This must come after both counts, which
  // read these rows.
  const TCardinalDynArray anciens = b.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(cible);
  if (!anciens.empty()) postes->SupprimerTableau(anciens, OOT_AnnulerSiErreur);
  uint32_t cree = 0;
  for (uint32_t k = 0; k < sansSouhait; ++k) postes->Creer(cible, ACoursCible, 0, cree);
  for (uint32_t souhaite : souhaites.ToArray()) postes->Creer(cible, ACoursCible, souhaite, cree);
  // Must happen before the source is deleted: services still attached to the source subject would
  // be detached by its cascade and end with subject 0 instead of cible.
  if (!services.empty())
    ServiceDeListe<IServiceServicePrevisionnel>(liste)->ModifierAlignementMatierePrevisionnelTableau(
        services, cible, OOT_AnnulerSiErreur);
}

void TServiceAlignementPrevisionnel::RegrouperAlignementAvecAlignementCible(
    uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroAlignementsPrevisionnelCible, uint32_t ANumeroMatiere,
    TColor ACouleur) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeAlignementPrevisionnel>* table = Table();
  const uint32_t source = ANumeroAlignementPrevisionnel;
  const uint32_t cible = ANumeroAlignementsPrevisionnelCible;
  TXi::VerifierReference(table, cible, true);
  TXi::VerifierReference(b.FMatiere, ANumeroMatiere, false);
  table->Get(source);
  // Either alignment without a course is refused here, before anything is written.
  const uint32_t coursCible = b.FCoursPrevisionnel->NumeroCoursPrevParAlignement(cible);
  const uint32_t coursSource = b.FCoursPrevisionnel->NumeroCoursPrevParAlignement(source);
  TXi::VerifierReference(b.FCoursPrevisionnel, coursCible, false);
  TXi::VerifierReference(b.FCoursPrevisionnel, coursSource, false);
  TListeProxiesServicesInvocables* liste = ListeProxies();
  EnTransaction(*this, [&] {
    for (uint32_t matiere : b.FAlignementMatierePrevisionnel->NumerosArticlesDAlignementPrevNumero(source))
      RegrouperAlignementMatiere(matiere, cible, coursCible);
    ServiceDeListe<IServiceCoursPrevisionnel>(liste)->Supprimer(coursSource);
    // By now the source's services hang on the target's subjects, so this cascade removes the
    // source's subjects and teachers without detaching the moved services.
    Supprimer(source);
    // The level is asked for only now, when the target already holds the moved services.
    ServiceDeListe<IServiceCoursPrevisionnel>(liste)->ModifierNiveau(
        coursCible, b.FRequetesPrevisionnels->NiveauDeLAlignementPrevNumero(cible));
    // Read again at the end, so that only subject and colour change and the write does not put
    // back values older than the steps above.
    TypeAlignementPrevisionnel alignement = table->Get(cible);
    alignement.NumeroMatiere = ANumeroMatiere;
    alignement.Couleur = ACouleur;
    table->ModifierCS(cible, alignement);
  });
}

// --- the subjects of an alignment -------------------------------------------------------------------------

const TCascadeZYV TServiceAlignementMatierePrevisionnel::Cascades[2] = {
    {"its services detached (subject 0) through IServiceServicePrevisionnel",
     [](TBaseXiZYV& b, uint32_t n) { return b.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& services) {
       // The services outlive the subject: only their link is cleared.
       ServiceDeListe<IServiceServicePrevisionnel>(l)->ModifierAlignementMatierePrevisionnelTableau(
           services, 0, OOT_AnnulerSiErreur);
     }},
    {"its forecast teachers deleted through IServiceProfesseurPrevisionnel",
     [](TBaseXiZYV& b, uint32_t n) { return b.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(n); },
     SupprimerParService<IServiceProfesseurPrevisionnel>}};

void TServiceAlignementMatierePrevisionnel::CreerSurModele(
    TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AAlignementMatierePrevisionnel);
}

void TServiceAlignementMatierePrevisionnel::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeAlignementMatierePrevisionnel& a) {
    a.NumeroMatiere = ANumeroMatiere;
    a.NumeroAlignementPrev = ANumeroAlignementPrevisionnel;
  });
}

void TServiceAlignementMatierePrevisionnel::ModifierSurModele(
    uint32_t ANumeroAlignementMatierePrevisionnel, TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) {
  ModifierSurModeleGardantIdent(ANumeroAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel);
}

void TServiceAlignementMatierePrevisionnel::Supprimer(uint32_t ANumeroAlignementMatierePrevisionnel) {
  SupprimerStandard(ANumeroAlignementMatierePrevisionnel);
}

}  // namespace nv
