// The forecast services' alignments: a son given an alignment of its own, taken out of its alignment, or
// detached into a copy of it.
#include "services/timetable/service_service_previsionnel.h"

#include "engine/domain/previsionnel.h"
#include "model/params/requetes_previsionnels.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;
constexpr TColor CouleurParDefaut = TXiAlignementPrevisionnel::CouleurParDefaut();

}  // namespace

// Builds the alignment from the outside in: the alignment, its subject record, the course, then
// one teacher post. The order is fixed by the numbers, since each creation hands back the number
// that the next one stores.
void TServiceServicePrevisionnel::CreerAlignement(uint32_t ANumeroServicePrevisionnel) {
  const uint32_t n = ANumeroServicePrevisionnel;
  const TypeServicePrevisionnel service = Table()->Get(n);
  // Tested before the transaction opens, so calling this for a service that is already aligned
  // writes nothing. `CreerServicePrevFilsEnGroupe` clears the number copied from the father for
  // this reason: a son keeping it would stop here.
  if (!TXiServicePrevisionnel::DoitAvoirUnAlignement(service) || service.NumeroAlignementMatiere != 0) return;
  TBaseXiZYV& b = *FBaseXiZYV;
  EnTransaction(*this, [&] {
    uint32_t alignement = 0, alignementMatiere = 0;
    Service<IServiceAlignementPrevisionnel>()->Creer(service.NumeroMatiere, CouleurParDefaut, alignement);
    Service<IServiceAlignementMatierePrevisionnel>()->Creer(service.NumeroMatiere, alignement, alignementMatiere);
    IPtr<IServiceCoursPrevisionnel> cours = Service<IServiceCoursPrevisionnel>();
    uint32_t numeroCours = b.FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(n);
    TypeCoursPrevisionnel coursDuService;
    if (numeroCours != 0 && b.FCoursPrevisionnel->TryGet(numeroCours, coursDuService)) {
      // The service's course moves to the alignment.
      coursDuService.NumeroAlignementPrev = alignement;
      // A course hangs either on a service or on an alignment, so one number is cleared as the
      // other is set. The record keeps its own number, and whatever refers to the course by number
      // still finds it.
      coursDuService.NumeroServicePrev = 0;
      cours->ModifierSurModele(numeroCours, coursDuService);
      ModifierAlignementMatierePrevisionnel(n, alignementMatiere);
    } else {
      ModifierAlignementMatierePrevisionnel(n, alignementMatiere);
      // The number can be non-zero here when the course record could not be read. It is reset
      // before `CreerPourService` fills it with the new course.
      numeroCours = 0;
      cours->CreerPourService(n, alignement, numeroCours);
    }
    uint32_t poste = 0;
    // By now `numeroCours` is the moved course or the new one, so the post is tied to the right
    // course in both branches.
    Service<IServiceProfesseurPrevisionnel>()->Creer(alignementMatiere, numeroCours, 0, poste);
  });
}

// Ends with the service outside any alignment. What happens to the course depends on how many
// services the alignment holds: with one, the course itself is handed back; with three, the
// leaving service gets a copy and the other two keep the original.
void TServiceServicePrevisionnel::SupprimerAlignement(uint32_t ANumeroServicePrevisionnel) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t n = ANumeroServicePrevisionnel;
  const TypeServicePrevisionnel service = Table()->Get(n);
  const uint32_t alignementMatiere = service.NumeroAlignementMatiere;
  if (alignementMatiere == 0 || !b.FAlignementMatierePrevisionnel->Existe(alignementMatiere)) return;
  TXiServicePrevisionnel& services = *b.FServicePrevisionnel;
  EnTransaction(*this, [&] {
    const uint32_t numeroCours = b.FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(n);
    // The course and the alignment are looked up while the service still carries its alignment
    // subject. That number is set to 0 further down, and `alignement` is still needed after that.
    const uint32_t alignement = services.NumeroAlignementPrevisionnel(n);
    IPtr<IServiceCoursPrevisionnel> cours = Service<IServiceCoursPrevisionnel>();
    TypeCoursPrevisionnel coursAlignement;
    const bool coursLu = numeroCours != 0 && b.FCoursPrevisionnel->TryGet(numeroCours, coursAlignement);
    const uint32_t niveau = TClassePrev::NumeroNiveau(b, service.NumeroClassePrev);
    if (services.NombreServicesPrevisionnelDeAlignementPrevNumero(alignement) == 1) {
      // The only service: the alignment's course goes back to it, the alignment goes.
      if (coursLu) {
        coursAlignement.NumeroAlignementPrev = 0;
        coursAlignement.NumeroServicePrev = n;
        coursAlignement.NumeroNiveau = niveau;
        cours->ModifierSurModele(numeroCours, coursAlignement);
      }
      // The deletion comes after the course has been taken out of the alignment, so the course is
      // no longer attached when the alignment goes. Both records are tested again because the
      // course service has run in between.
      if (b.FAlignementMatierePrevisionnel->Existe(alignementMatiere) && b.FAlignementPrevisionnel->Existe(alignement))
        Service<IServiceAlignementPrevisionnel>()->Supprimer(alignement);
    } else {
      // Others stay: the service gets a copy of the course, and its subject goes when it was its only one.
      if (TXiServicePrevisionnel::Duree(service) > 0.0 && coursLu) {
        // The original stays with the remaining services, so the copy gets `Ident` 0 to become a
        // new record and the level of this service's class. A service with a total duration of 0
        // gets no course.
        TypeCoursPrevisionnel copie = coursAlignement;
        copie.Ident = 0;
        copie.NumeroAlignementPrev = 0;
        copie.NumeroServicePrev = n;
        copie.NumeroNiveau = niveau;
        uint32_t cree = 0;
        cours->CreerSurModele(copie, cree);
      }
      // The service is still linked at this point and counts itself, so 1 means that nobody else
      // uses this subject. Were the link cleared first, the same situation would count 0.
      if (services.NombreServicesPrevisionnelDAlignementMatiereNumero(alignementMatiere) == 1 &&
          b.FAlignementMatierePrevisionnel->Existe(alignementMatiere))
        Service<IServiceAlignementMatierePrevisionnel>()->Supprimer(alignementMatiere);
    }
    ModifierAlignementMatierePrevisionnel(n, 0);
    // An alignment left with one service takes its subject and the default colour.
    if (b.FAlignementPrevisionnel->Existe(alignement) &&
        services.NombreServicesPrevisionnelDeAlignementPrevNumero(alignement) == 1) {
      // The service has left by now, so an alignment that held two counts 1 and `front()` is the
      // one that stays. When the alignment was deleted above, the `Existe` test skips this block.
      const uint32_t reste = services.NumerosArticlesDeAlignementPrevNumero(alignement).front();
      IPtr<IServiceAlignementPrevisionnel> alignements = Service<IServiceAlignementPrevisionnel>();
      alignements->ModifierMatiere(alignement, services.Get(reste).NumeroMatiere);
      alignements->ModifierCouleur(alignement, CouleurParDefaut);
    }
  });
}

// Unlike `SupprimerAlignement`, this leaves the service aligned, but alone in a new alignment with
// its own copy of the course. `AConserverProfesseurs` decides whether the teachers follow or one
// blank post replaces them.
void TServiceServicePrevisionnel::DetacherDAlignement(uint32_t ANumeroServicePrevisionnel, bool AConserverProfesseurs) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t n = ANumeroServicePrevisionnel;
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  TypeServicePrevisionnel service = table->Get(n);
  const uint32_t alignementMatiere = service.NumeroAlignementMatiere;
  if (alignementMatiere == 0 || !b.FAlignementMatierePrevisionnel->Existe(alignementMatiere)) return;
  TXiServicePrevisionnel& services = *b.FServicePrevisionnel;
  EnTransaction(*this, [&] {
    const uint32_t numeroCours = b.FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(n);
    TypeCoursPrevisionnel coursAlignement = b.FCoursPrevisionnel->Get(numeroCours);
    const uint32_t ancien = services.NumeroAlignementPrevisionnel(n);
    IPtr<IServiceAlignementPrevisionnel> alignements = Service<IServiceAlignementPrevisionnel>();
    IPtr<IServiceCoursPrevisionnel> cours = Service<IServiceCoursPrevisionnel>();
    // Alone in its alignment: only the alignment's subject and colour are reset.
    if (services.NombreServicesDansAlignementDeService(n) == 1 && b.FAlignementPrevisionnel->Existe(ancien)) {
      alignements->ModifierMatiere(ancien, service.NumeroMatiere);
      alignements->ModifierCouleur(ancien, CouleurParDefaut);
      // Leaves the lambda, not a failed operation: the transaction ends normally with the two
      // changes above. The teachers are untouched on this path, whatever `AConserverProfesseurs`
      // says.
      return;
    }
    // Taken before any record moves. The copy loop at the end runs over this list, so it cannot
    // pick up the posts it creates itself.
    const TCardinalDynArray postesAnciens =
        b.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(alignementMatiere);
    // True when another service uses the same alignment subject. It is worked out now because the
    // link of this service may change below, which would change the count.
    const bool partage = services.NombreServicesPrevisionnelDAlignementMatiereNumero(alignementMatiere) != 1;
    uint32_t nouveau = 0;
    alignements->Creer(service.NumeroMatiere, CouleurParDefaut, nouveau);
    uint32_t alignementMatiereCourant = alignementMatiere;
    if (!partage) {
      // The service's subject moves whole into the new alignment, its teachers with it.
      TypeAlignementMatierePrevisionnel deplace = b.FAlignementMatierePrevisionnel->Get(alignementMatiere);
      deplace.NumeroAlignementPrev = nouveau;
      // The subject record keeps its number, so the service's link and the teacher posts that
      // refer to it stay valid without being rewritten. `alignementMatiereCourant` therefore keeps
      // its first value in this branch.
      Service<IServiceAlignementMatierePrevisionnel>()->ModifierSurModele(alignementMatiere, deplace);
    } else {
      Service<IServiceAlignementMatierePrevisionnel>()->Creer(service.NumeroMatiere, nouveau, alignementMatiereCourant);
      // Read again because other services have run since the first read; the whole record is
      // written back, and an old copy could undo their changes.
      service = table->Get(n);
      service.NumeroAlignementMatiere = alignementMatiereCourant;
      table->ModifierCS(n, service);
    }
    // The new alignment's course: a copy of the old one's compositions.
    TypeCoursPrevisionnel copie = coursAlignement;
    copie.Ident = 0;
    copie.NumeroServicePrev = 0;
    copie.NumeroAlignementPrev = nouveau;
    // Asked for once the service is in the new alignment, through the moved subject or the new
    // link, so that the level can be drawn from it.
    copie.NumeroNiveau = b.FRequetesPrevisionnels->NiveauDeLAlignementPrevNumero(nouveau);
    uint32_t nouveauCours = 0;
    cours->CreerSurModele(copie, nouveauCours);
    if (b.FAlignementPrevisionnel->Existe(ancien) &&
        services.NombreServicesPrevisionnelDeAlignementPrevNumero(ancien) == 1) {
      const uint32_t reste = services.NumerosArticlesDeAlignementPrevNumero(ancien).front();
      alignements->ModifierMatiere(ancien, services.Get(reste).NumeroMatiere);
      alignements->ModifierCouleur(ancien, CouleurParDefaut);
      // The old course stays with the service left behind. Its level is worked out again because
      // the detached service no longer belongs to that alignment.
      cours->ModifierNiveau(numeroCours, b.FRequetesPrevisionnels->NiveauDeLAlignementPrevNumero(ancien));
    }
    IPtr<IServiceProfesseurPrevisionnel> postes = Service<IServiceProfesseurPrevisionnel>();
    // Three cases: teachers not kept, the current posts are replaced by a blank one; kept on a
    // shared subject, they are copied; kept on a moved subject, nothing is left to do, as they
    // followed the record.
    if (!AConserverProfesseurs) {
      const TCardinalDynArray actuels =
          b.FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(alignementMatiereCourant);
      if (!actuels.empty()) postes->SupprimerTableau(actuels, OOT_AnnulerSiErreur);
      uint32_t poste = 0;
      postes->Creer(alignementMatiereCourant, nouveauCours, 0, poste);
    } else if (partage) {
      // The teachers of the shared subject are copied onto the new one; the originals stay.
      const TypeDuree duree = b.FRequetesPrevisionnels->DureeAnnualise(nouveauCours, true);
      for (uint32_t numero : postesAnciens) {
        TypeProfesseurPrevisionnel poste;
        if (!b.FProfesseurPrevisionnel->TryGet(numero, poste)) continue;
        poste.Ident = 0;
        poste.NumeroAlignementMatiere = alignementMatiereCourant;
        // The copy takes the duration computed from the new course, not the one stored in the
        // original post.
        poste.Duree = duree;
        uint32_t cree = 0;
        postes->CreerSurModele(poste, cree);
      }
    }
  });
}

}  // namespace nv
