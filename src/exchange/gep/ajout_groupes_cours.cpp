// The groups added to courses (ajout_groupes_cours.h).
#include "exchange/gep/ajout_groupes_cours.h"

#include <algorithm>
#include <iostream>

#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/relation_cours_ressource.h"
#include "exchange/gep/diagnostics_export_cours.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

TTraceAjoutGroupes GTraceAjoutGroupes;

// An empty std::function tests false, and calling one would throw, so the test has to come before
// the call.
void Tracer(const std::string& ALigne) {
  if (GTraceAjoutGroupes)
    GTraceAjoutGroupes(ALigne);
  else
    std::cerr << ALigne << '\n';
}

// The last co-teaching test takes no course number: it judges the current course. The caller must
// therefore have made ANumero current first, as AjouterGroupesCoursSurDomaine does.
bool CoursEligible(TBaseXiZYV& ABase, uint32_t ANumero, uint8_t AOptions, const TypeDomaine& ADomaine,
                   bool AAvecCoEnseignement) {
  using St = TypeStatutCours;
  const TypeCours& cours = ABase.FCours->Get(ANumero);
  const bool tousStatuts = (AOptions & OptionAjoutGroupeTousStatuts) != 0;
  if (cours.Parente == TypeParenteCours::CoursPere) return false;
  switch (cours.StatutCours) {
    case St::EnseignementNormal: break;
    case St::EnseignementRemplacement:
    case St::EnseignementAnnule:
    case St::EnseignementPermanence:
      if (!tousStatuts) return false;
      break;
    default: return false;
  }
  if (ADomaine.EstVide()) return false;
  // The group is worked out from the classes and class parts, so a course with neither has nothing
  // to receive: 0 classes and 2 parts pass, 0 and 0 do not.
  if (NombreRessourcesDuGenreDeCoursSurDomaine(ANumero, TypeGenreRessource::Classe, ADomaine) +
          NombreRessourcesDuGenreDeCoursSurDomaine(ANumero, TypeGenreRessource::PartieDivision, ADomaine) ==
      0)
    return false;
  if ((AOptions & OptionAjoutGroupeEtablissementCourant) != 0 &&
      !ABase.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(ANumero,
                                                                                  NumeroEtablissementCourant(ABase)))
    return false;
  // Co-teaching matters from the second teacher on these weeks: a course with none or one is
  // accepted here even when AAvecCoEnseignement is set.
  if (!AAvecCoEnseignement ||
      NombreRessourcesDuGenreDeCoursSurDomaine(ANumero, TypeGenreRessource::Professeur, ADomaine) <= 1)
    return true;
  const bool coEnsPropre = ABase.FCours->LeCoursNumeroEstUnCoursDeCoEnseignement(ANumero);
  if (!tousStatuts) {
    // The call needs a variable for the kind of co-teaching; its value is not read afterwards.
    TypeCoursCoEnseignement type = TypeCoursCoEnseignement::CCE_NProfs1Matiere;
    return TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(!coEnsPropre, type);
  }
  // With two teachers and no flag of its own, a replacement course passes and a course of normal
  // teaching does not.
  return coEnsPropre || cours.StatutCours != St::EnseignementNormal;
}

}  // namespace

TTraceAjoutGroupes SetTraceAjoutGroupes(TTraceAjoutGroupes ATrace) {
  // The moved-from global is assigned again on the next line, so its state in between does not
  // matter.
  TTraceAjoutGroupes precedente = std::move(GTraceAjoutGroupes);
  GTraceAjoutGroupes = std::move(ATrace);
  return precedente;
}

void AjouterGroupesCoursSurDomaine(const TCardinalDynArray* ACours, uint8_t AOptions, const TypeDomaine& ADomaine,
                                   bool AAvecCoEnseignement) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiCours& tableCours = *base.FCours;
  IPtr<IServiceSubstitut> substitut = base.GetService<IServiceSubstitut>();
  IPtr<IServiceCours> serviceCours = base.GetService<IServiceCours>();
  // The loop moves the current course for each number it treats; this save is paired with the
  // RestaurerCourant in TFin.
  tableCours.SauverCourant();
  if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
  // The unlock and the current course, whatever the way out.
  struct TFin {
    TXiCours& Cours;
    IServiceSubstitut* Substitut;
    // Each step has its own try block, so a failed unlock does not prevent the current course from
    // being put back. Nothing may leave the destructor: an exception escaping it would end the
    // program.
    ~TFin() {
      try {
        if (Substitut) Substitut->DeverrouillerMajAnnulationsPourFairePlace();
      } catch (...) {
      }
      try {
        Cours.RestaurerCourant();
      } catch (...) {
      }
    }
  } fin{tableCours, substitut.get()};
  // Without a list, the numbers are taken before the first change, so the loop does not walk the
  // table while the services modify it. With a list, this array stays empty and unused.
  const TCardinalDynArray tous = ACours ? TCardinalDynArray() : tableCours.NumerosArticles();
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  TypeOptionsModifRessource options;
  // These options go to the course service only; the substitute call below does not take them.
  options.Inclure(TypeOptionModifRessource::cSansGererComposantes);
  options.Inclure(TypeOptionModifRessource::cAutoriserAjoutFeriePur);
  for (uint32_t numero : ACours ? *ACours : tous) {
    // A number that can no longer be reached in the table is passed over, and so is a course that
    // is not eligible.
    if (!tableCours.AccederParNumero(numero) || !CoursEligible(base, numero, AOptions, ADomaine, AAvecCoEnseignement))
      continue;
    const uint32_t groupe = GroupeDuCours(numero, ADomaine);
    if (groupe == 0) continue;
    // GroupeDuCours may have had to make the group, so the course is made current again rather
    // than relying on where that call left the table.
    tableCours.AccederParNumero(numero);
    // A copy, not a reference: the status and the potential weeks stay as read while the services
    // change the course.
    const TypeCours cours = tableCours.Get(numero);
    // Eligibility was judged on ADomaine alone; the group is set on those weeks narrowed by the
    // course's own potential weeks.
    const TypeDomaine semaines = ADomaine * cours.DomainePotentiel * annee;
    // Another status gets this far only with OptionAjoutGroupeTousStatuts, since CoursEligible
    // refuses it otherwise.
    if (cours.StatutCours != TypeStatutCours::EnseignementNormal) {
      if (!substitut) continue;
      try {
        substitut->ModifierRessourceCoursNumero(numero, TypeGenreRessource::Groupe, 0, groupe, 0, semaines, semaines,
                                                tableCours.PlaceVraie(numero),
                                                tableCours.DureeEnPlacesDeCoursNumero(numero), false);
      } catch (const EErreurPoseSubstitutFairePlace&) {
        Tracer("!!! Ajout groupe " + std::to_string(groupe) + " (" + base.FRequetesVisuRessource->StrNomGroupe(groupe) +
               ") dans cours " + std::to_string(numero) + " refusé !!!");
      }
      continue;
    }
    // A missing service leaves out only the courses that depend on it; the others are still
    // treated.
    if (!serviceCours) continue;
    try {
      serviceCours->ModifierRessource(numero, TypeGenreRessource::Groupe, 0, groupe, semaines, options);
    } catch (...) {
    }
  }
}

void AjouterGroupesAuxCoursDeLaBase(bool AAvecCoEnseignement, bool ATousStatuts, bool AEtablissementCourantSeul) {
  uint8_t options = ATousStatuts ? OptionAjoutGroupeTousStatuts : 0;
  if (AEtablissementCourantSeul) options |= OptionAjoutGroupeEtablissementCourant;
  AjouterGroupesCoursSurDomaine(nullptr, options, TypeDomaine::DomainePlein(), AAvecCoEnseignement);
}

void AjouterGroupesAuxCoursListe(const TCardinalDynArray& ACours, int32_t ADernier, bool AAvecCoEnseignement,
                                 bool ATousStatuts) {
  // ADernier is a position, hence the + 1, and the size caps it: with 5 courses, 2 gives 3
  // courses, 9 gives 5 and -1 gives none.
  const size_t nombre = ADernier < 0 ? 0 : std::min(ACours.size(), static_cast<size_t>(ADernier) + 1);
  const TCardinalDynArray cours(ACours.begin(), ACours.begin() + static_cast<std::ptrdiff_t>(nombre));
  // The address is passed even when the array is empty: an empty list treats no course, whereas a
  // null pointer would mean the whole table.
  AjouterGroupesCoursSurDomaine(&cours, ATousStatuts ? OptionAjoutGroupeTousStatuts : 0, TypeDomaine::DomainePlein(),
                                AAvecCoEnseignement);
}

void AjouterGroupesAuxCoursExportes(bool AAvecCoEnseignement) {
  const TCardinalDynArray cours = ListeCoursFilsExportes(false);
  AjouterGroupesCoursSurDomaine(&cours, OptionAjoutGroupeTousStatuts, TypeDomaine::DomainePlein(), AAvecCoEnseignement);
}

}  // namespace nv
