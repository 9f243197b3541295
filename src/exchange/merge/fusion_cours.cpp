/*
 * Carries courses, father links, course resources and cancellations from a source base into a
 * destination base. Each record passes through the inherited FusionnerArticleT as a copy:
 * references translated, AjusterArticle, writing, then ApresEcriture. Three of the four members
 * declare no references and translate them inside AjusterArticle; the father links use a declared
 * find or create. Courses must be written first, because the other members look up their course
 * numbers through the translations recorded when courses are created. The option record is the
 * shared state: it supplies the period, calendar and chosen sessions, and receives the identifier
 * offset, the place information and the count of courses refused for their calendar.
 */
#include "exchange/merge/fusion_cours.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/tableau_indices.h"
#include "engine/domain/outil_duree.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/membres_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using namespace membres_fusion;

// A merge over a period shorter than the school year.
bool PeriodePartielle(const TypeParametreZYVFusion& AOptions) {
  // The merge domain is cut to the full domain before the comparison, so anything it holds beyond
  // the school year cannot make a whole-year merge look partial.
  return AOptions.ContextesFusion.Contient(cfDansPeriode) &&
         !(AOptions.DomaineFusion * TypeDomaine::DomainePlein() == TypeDomaine::DomainePlein());
}

// These statuses share three rules below: they come only with the absences, their domain is
// converted rather than cut to the period, and a place that does not fit leaves them out instead
// of putting them in failure.
bool EstAmenagement(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement || AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

// References stays empty, so the inherited translation loop passes at once and AjusterArticle has
// to do that work. Index stays nil too, which the own-rule writing never reads.
template <class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> DeclarationPropreCours() {
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d;
  d.Ecriture = TypeEcritureFusion::Propre;
  return d;
}

template <class TXi>
class TMembreCours : public TFusionAjustee<TXi> {
 public:
  using TFusionAjustee<TXi>::TFusionAjustee;

 protected:
  // The record of the run; nil when its parameters carry none, and the member then writes nothing.
  TypeParametreZYVFusion* Options() const { return this->Fusion().ParametreZYV(); }
  // On success ANumero is replaced in place by the destination number, so a field must be
  // translated only once. Callers that carry on after a failure set the field themselves instead
  // of relying on what is left in it.
  bool Translater(const TClasse& ATable, uint32_t& ANumero, bool AObligatoire) const {
    return this->FusionBases()->TranslaterCle(ATable, ANumero, AObligatoire);
  }
  TypeModeFusion Mode() const { return this->Parametres()->Mode(); }
};

class TFusionCours : public TMembreCours<TXiCours> {
 public:
  using TMembreCours::TMembreCours;

 protected:
  TIndexXi* IndexParcours() override { return TableSrc()->FIndexParStatutParenteEtPere; }

  // The merged courses' identifiers follow those of the destination.
  void FaireAvantFusionTable(IPtr<IErreur>& AErreur) override {
    TMembreCours::FaireAvantFusionTable(AErreur);
    // Read once before the first course, so every course gets the same shift and the gaps between
    // source identifiers are kept: with a counter of 500, source identifiers 7 and 9 become 507
    // and 509.
    if (TypeParametreZYVFusion* o = Options()) o->OffsetIdentifiantCours = TableDest()->FCompteurIdentifiant;
  }

  // The order matters: the calendar test needs the translated references but must see the course's
  // own calendar, before a period merge replaces it. ACours is a copy, so a false return at any
  // step discards the fields already changed.
  bool AjusterArticle(uint32_t ANumeroSrc, TypeCours& ACours, IPtr<IErreur>&) override {
    if (!Options()) return false;
    TypeParametreZYVFusion& o = *Options();
    const TypeStatutCours statut = ACours.StatutCours;
    const bool conseil = statut == TypeStatutCours::ConseilDeClasse;
    if (EstAmenagement(statut) && !o.AvecAbsences) return false;
    const uint32_t placesParJour = Fusion().GrilleDest().PlacesParJour();
    // NumeroCoursPere still holds the source number here, as the lookup in the source table
    // requires; it is cleared at the end of this method.
    const uint32_t dureePere = DureePere(ACours, placesParJour);
    if (!TranslaterReferences(ACours, o)) return false;
    if (Mode() == MF_Fusion && !conseil && HorsCalendrier(ANumeroSrc, ACours, o)) return false;
    if (Mode() == MF_Fusion && conseil && !SessionChoisie(ANumeroSrc, o)) return false;
    ACours.IdentifiantCours += o.OffsetIdentifiantCours;
    if (!conseil && !ConvertirPlace(ANumeroSrc, ACours, dureePere, o)) return false;
    if (conseil && (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose))
      PlacerDansSession(ANumeroSrc, ACours, o);
    ACours.EstExtrait = !conseil;
    if (o.ContextesFusion.Contient(cfDansPeriode)) {
      // Other statuses keep their translated calendar and are not cut to the period here; a normal
      // course keeps only the part of its potential domain inside the merge period.
      if (statut == TypeStatutCours::EnseignementNormal) {
        ACours.DomainePotentiel = ACours.DomainePotentiel * o.DomaineFusion * TypeDomaine::DomainePlein();
        ACours.NumeroCalendrier = o.NumeroCalendrierFusion;
      }
      // Clears the alternation even when it did translate, so normal courses of a partial period
      // all arrive without one.
      if (PeriodePartielle(o) && statut == TypeStatutCours::EnseignementNormal) ACours.NumeroAlternance = 0;
    }
    if (EstAmenagement(statut) && !Fusion().ConvertirDomaineSurFusion(ACours.DomainePotentiel)) return false;
    // The number is still the source's and could designate an unrelated course in the destination.
    // TFusionRelationCours sets the father again once both ends of the link have a translation.
    ACours.NumeroCoursPere = 0;
    return true;
  }

  // The translation is recorded only for a course really created; father links, resources and
  // cancellations require it to find their course.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeCours& ACours, IPtr<IErreur>&) override {
    IPtr<IServiceCoursDirect> service = Fusion().BaseZyvDest().GetService<IServiceCoursDirect>();
    if (!service) return 0;
    uint32_t numero = 0;
    service->CreerCoursSurModele(ACours, numero);
    if (numero != 0) CreerTranslationIdent(ANumeroSrc, numero);
    return numero;
  }

 private:
  // The converted length of a normal child's father, within the destination day; 0 otherwise.
  uint32_t DureePere(const TypeCours& ACours, uint32_t APlacesParJour) const {
    // The 0 returned here also reaches ConvertirPlace, where a child always fails against it: its
    // length is at least 1 and no place is below 0, so a child that is not a normal course, or
    // whose father is missing, is left out.
    if (ACours.StatutCours != TypeStatutCours::EnseignementNormal || ACours.Parente != TypeParenteCours::CoursFils)
      return 0;
    const TArticleXi<TypeCours>* pere = TableSrc()->GetArticle(ACours.NumeroCoursPere);
    if (!pere) return 0;
    // Must stay the same clamp as the one ConvertirPlace applies to the father itself, or children
    // would be cut against another length. With 20 places per day, a converted length of 0 gives 1
    // and one of 30 gives 20.
    return std::min(std::max(Fusion().DureeCorrespondante(pere->FContenu.Duree), 1u), APlacesParJour);
  }

  bool TranslaterReferences(TypeCours& ACours, const TypeParametreZYVFusion& AOptions) const {
    if (!Translater(Table<TXiLibelleCours>(), ACours.NumeroLibelle, false) ||
        !Translater(Table<TXiMatiere>(), ACours.NumeroMatiere, true) ||
        !Translater(Table<TXiSite>(), ACours.NumeroSite, false) ||
        !Translater(Table<TXiPonderation>(), ACours.NumeroPonderation, true))
      return false;
    // This clearing applies to every status, unlike the later one in AjusterArticle, which
    // concerns normal courses only.
    if (!Translater(Table<TXiAlternance>(), ACours.NumeroAlternance, true)) {
      if (!PeriodePartielle(AOptions)) return false;
      ACours.NumeroAlternance = 0;
    }
    return Translater(Table<TXiModalite>(), ACours.NumeroModalite, true) &&
           Translater(Table<TXiCalendrier>(), ACours.NumeroCalendrier, false) &&
           Translater(Table<TXiPresidentConseil>(), ACours.NumeroPresident, false);
  }

  // The calendar tests of a merge: the period's calendar in a period merge, the course's own when the
  // destination has several calendars.
  bool HorsCalendrier(uint32_t ANumeroSrc, const TypeCours& ACours, TypeParametreZYVFusion& AOptions) const {
    // The period test comes first and takes the merge calendar from the options, since the course
    // does not carry it yet at this point.
    if (AOptions.ContextesFusion.Contient(cfDansPeriode))
      return RessourcesHorsCalendrier(ANumeroSrc, ACours, AOptions.NumeroCalendrierFusion, AOptions);
    // With a single destination calendar there is nothing to tell apart, so the resources are not
    // read.
    if (AOptions.ContextesFusion.Contient(cfNormal) && Fusion().BaseZyvDest().FCalendrier->NombreArticles() > 1)
      return RessourcesHorsCalendrier(ANumeroSrc, ACours, ACours.NumeroCalendrier, AOptions);
    return false;
  }

  // A group, class or class part of a normal course whose destination calendar is not ACalendrier (the
  // first one counts the course); teachers, rooms and untranslated resources are not looked at.
  bool RessourcesHorsCalendrier(uint32_t ANumeroSrc, const TypeCours& ACours, uint32_t ACalendrier,
                                TypeParametreZYVFusion& AOptions) const {
    if (ACours.StatutCours != TypeStatutCours::EnseignementNormal) return false;
    TXiRelationCoursRessource& relations = *Fusion().BaseZyvSrc().FRelationCoursRessource;
    const TRequetesRessource& requetes = *Fusion().BaseZyvDest().FRequetesRessource;
    for (uint32_t n : relations.NumerosArticlesDeCoursNumero(ANumeroSrc)) {
      const TypeRelationCoursRessource r = relations.Get(n);
      if (r.GenreRessource == TypeGenreRessource::Professeur || r.GenreRessource == TypeGenreRessource::Salle) continue;
      const TClasse* table = TBaseXiZYV::ClasseTableDuGenreRessource(r.GenreRessource);
      // A local copy is translated, leaving the source relation as it was; the number is then a
      // destination one, like ACalendrier and the tables behind the calendar request.
      uint32_t ressource = r.NumeroRessource;
      if (!table || !Translater(*table, ressource, true)) continue;
      if (requetes.NumeroCalendrier(r.GenreRessource, ressource) != ACalendrier) {
        ++AOptions.ResultatsFusion.NbCoursCalendrierIncompatible;
        return true;
      }
    }
    return false;
  }

  // The source council of a council course, 0 when none.
  uint32_t ConseilSrc(uint32_t ANumeroSrc) const {
    // When several councils point to the same course, only the first one counts, both for choosing
    // the session and for placing the course.
    const TCardinalDynArray conseils = Fusion().BaseZyvSrc().FConseilDeClasse->NumerosArticlesDeCoursNumero(ANumeroSrc);
    return conseils.empty() ? 0 : conseils.front();
  }

  // A council course without a council comes; one of a council comes with its session chosen.
  bool SessionChoisie(uint32_t ANumeroSrc, const TypeParametreZYVFusion& AOptions) const {
    // The session is compared untranslated, so TableauSessionsConseils has to hold source session
    // numbers.
    const uint32_t conseil = ConseilSrc(ANumeroSrc);
    if (conseil == 0) return true;
    uint32_t position = 0;
    return TrouverIndiceDansTableau(Fusion().BaseZyvSrc().FConseilDeClasse->Get(conseil).NumeroSession,
                                    AOptions.TableauSessionsConseils, position);
  }

  // A course of the timetable: created unplaced, its converted place (or none) and its state before the
  // merge handed to the placement; false leaves it out.
  bool ConvertirPlace(uint32_t ANumeroSrc, TypeCours& ACours, uint32_t ADureePere,
                      TypeParametreZYVFusion& AOptions) const {
    const TParametresGrille& grille = Fusion().GrilleDest();
    // The number of places per week is one past the last valid place, which lets it stand for "no
    // place" in the tests below.
    const uint32_t placesParJour = grille.PlacesParJour(), aucune = grille.PlacesParSemaine();
    // Captured before the state and period are altered, because the placement needs their values
    // from before the merge. The place stays at none unless the course was placed in the source.
    TypeInfosCoursFusion infos{aucune, ACours.Etat, ACours.Periode};
    ACours.DomaineCours = TypeDomaine::DomaineVide();
    // At least one place, since a short course may convert to nothing on a coarser grid, and at
    // most one day, since a course cannot run over into the next.
    ACours.Duree = std::min(std::max(Fusion().DureeCorrespondante(ACours.Duree), 1u), placesParJour);
    if (ACours.Parente == TypeParenteCours::CoursFils) {
      // The place of a child counts from its father's start and stays inside its father.
      ACours.Etat = TypeEtatCours::APoser;
      // Converted as a length, not as a grid place, because it is an offset from the father's
      // start.
      ACours.Place = Fusion().DureeCorrespondante(ACours.Place);
      // In a father of 4 places, a child at 3 with length 2 would end at 5 and is cut to 1; a
      // child at 4 starts past the end and is left out.
      if (ACours.Place + ACours.Duree > ADureePere) {
        if (ACours.Place >= ADureePere) return false;
        ACours.Duree = ADureePere - ACours.Place;
      }
    } else if (ACours.Etat == TypeEtatCours::EnEchec || ACours.Etat == TypeEtatCours::APoser) {
      ACours.Place = aucune;
    } else {
      const uint32_t place = Fusion().PlaceCorrespondante(ACours.Place, AOptions.NbSequencesDebut);
      infos.Place = place;
      // The whole course must fit in one day. With 10 places per day, place 28 is position 8:
      // length 2 ends at position 9 and fits, length 3 would end at 10 and does not. The bound on
      // the week is tested first because the conversion may give no valid place.
      if (place < aucune && place % placesParJour + ACours.Duree - 1 < placesParJour)
        ACours.Etat = TypeEtatCours::APoser;
      else if (EstAmenagement(ACours.StatutCours))
        return false;
      else
        ACours.Etat = TypeEtatCours::EnEchec;
      // Only the created course changes period; the original week remains in infos.Periode.
      if (ACours.Periode == TypeGenrePeriode::SemaineA || ACours.Periode == TypeGenrePeriode::SemaineB)
        ACours.Periode = TypeGenrePeriode::SemaineQ;
      ACours.Place = aucune;
    }
    // Keyed by source number, because the destination number does not exist until EcrirePropre has
    // run.
    AOptions.MappingInfosCours.Ecrire(ANumeroSrc, infos);
    return true;
  }

  // A placed council course takes its place inside its destination session: none (0xFFFF, in failure)
  // when its session does not translate, when its day has no correspondent, or in a conversion that
  // changed its session's step.
  void PlacerDansSession(uint32_t ANumeroSrc, TypeCours& ACours, const TypeParametreZYVFusion& AOptions) const {
    // Starts at none, so each condition missed below leaves the course in failure without a branch
    // of its own.
    uint32_t place = AucunePlaceSessionConseil;
    TBaseXiZYV& src = Fusion().BaseZyvSrc();
    const uint32_t conseil = ConseilSrc(ANumeroSrc);
    const uint32_t numeroSession = conseil == 0 ? 0 : src.FConseilDeClasse->Get(conseil).NumeroSession;
    const TArticleXi<TypeSessionConseil>* sessionSrc = src.FSessionConseil->GetArticle(numeroSession);
    // A separate variable takes the translation, because the source session number is still needed
    // to search TableauSessionsConseils.
    uint32_t numeroDest = numeroSession;
    const TArticleXi<TypeSessionConseil>* sessionDest =
        sessionSrc && Translater(Table<TXiSessionConseil>(), numeroDest, true)
            ? Fusion().BaseZyvDest().FSessionConseil->GetArticle(numeroDest)
            : nullptr;
    if (sessionDest) {
      const TypeSessionConseil& s = sessionSrc->FContenu;
      const TypeSessionConseil& d = sessionDest->FContenu;
      uint32_t position = 0;
      // The same array has two uses: in a merge it lists the chosen sessions, already checked by
      // SessionChoisie, and in a conversion those whose step changed. That is why its result
      // counts only in conversion mode.
      const bool changee = TrouverIndiceDansTableau(numeroSession, AOptions.TableauSessionsConseils, position);
      if (s.DateDebut != 0 && s.DureeParJour != 0 && (Mode() == MF_Fusion || (Mode() == MF_Conversion && !changee)))
        place = Fusion().PlaceCorrespondanteDansSessionConseil(
            TypeSessionConseilConversion{s.DureeParJour, s.PlacesParSequence, d.DureeParJour, d.PlacesParSequence},
            s.DateDebut, ACours.Place);
      // Guards the two divisions. The length is converted even when no place was found, so a
      // course in failure still has a length in the destination's step.
      if (s.PlacesParSequence != 0 && d.PlacesParSequence != 0) {
        // The step is the sequence's duration divided by its places: for a one-hour sequence, 4
        // places give 15 minutes and 2 give 30, so a length of 4 in the source corresponds to 2 in
        // the destination.
        const TypeDuree pasS = Fusion().GrilleSrc().DureeSequence() / static_cast<double>(s.PlacesParSequence);
        const TypeDuree pasD = Fusion().GrilleDest().DureeSequence() / static_cast<double>(d.PlacesParSequence);
        // The floor at 0 comes before the cast, since a negative count turned unsigned would
        // become a huge length.
        ACours.Duree = static_cast<uint32_t>(
            std::max(0, TOutilDuree::NombrePlacesArrondieSelonPasHoraire(
                            ACours.Duree, pasS, pasD,
                            TypeArrondisSelonPasHoraire{TypeArrondiSelonPasHoraire::asph_Defaut,
                                                        TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire})));
      }
    }
    ACours.Place = place;
    // Tests the value rather than the path taken, so it also catches a conversion that itself
    // answered that the day has no place.
    if (place == AucunePlaceSessionConseil) ACours.Etat = TypeEtatCours::EnEchec;
  }
};

// A father link gives the destination child its father back.
class TFusionRelationCours : public TMembreCours<TXiRelationCours> {
 public:
  using TMembreCours::TMembreCours;

 protected:
  // Both numbers in ALien are already destination numbers, translated from the declaration before
  // the link was written. This also runs when the link was found rather than created.
  void ApresEcriture(uint32_t, uint32_t, const TypeRelationCours& ALien) override {
    const TArticleXi<TypeCours>* fils = Fusion().BaseZyvDest().FCours->GetArticle(ALien.NumeroCoursFils);
    IPtr<IServiceCoursDirect> service = Fusion().BaseZyvDest().GetService<IServiceCoursDirect>();
    if (!fils || !service) return;
    // The course is modified from a full copy of its present record, so the father is the only
    // field that differs.
    TypeCours modele = fils->FContenu;
    modele.NumeroCoursPere = ALien.NumeroCoursPere;
    service->ModifierCoursSurModele(ALien.NumeroCoursFils, modele);
  }
};

// Ties each translated resource to its translated course. A relation whose course was left out has
// no course translation and is left out too.
class TFusionRelationCoursRessource : public TMembreCours<TXiRelationCoursRessource> {
 public:
  using TMembreCours::TMembreCours;

 protected:
  bool AjusterArticle(uint32_t, TypeRelationCoursRessource& ARelation, IPtr<IErreur>&) override {
    if (!Options()) return false;
    const TypeParametreZYVFusion& o = *Options();
    const TClasse* table = TBaseXiZYV::ClasseTableDuGenreRessource(ARelation.GenreRessource);
    if (!table || !Translater(*table, ARelation.NumeroRessource, true) ||
        !Translater(Table<TXiCours>(), ARelation.NumeroCours, true) ||
        !Translater(Table<TXiMatiere>(), ARelation.NumeroMatiere, true) ||
        !Translater(Table<TXiPonderation>(), ARelation.NumeroPonderation, false))
      return false;
    // Losing the owner teacher does not cost the relation, which is kept without an owner.
    if (!Translater(Table<TXiProfesseur>(), ARelation.NumeroProfesseurProprietaire, false))
      ARelation.NumeroProfesseurProprietaire = 0;
    // The source alternation is not even looked at here: the relation takes the destination's
    // standard one for OCA_Vide, whereas a normal course gets 0 in the same merge.
    if (Mode() == MF_Fusion && PeriodePartielle(o))
      ARelation.NumeroAlternance =
          Fusion().BaseZyvDest().FAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide);
    else if (!Translater(Table<TXiAlternance>(), ARelation.NumeroAlternance, true))
      return false;
    // NumeroCours was translated above, so the course is read from the destination. Its status
    // decides how the domain is treated; a course not found is handled as a normal one.
    const TArticleXi<TypeCours>* cours = Fusion().BaseZyvDest().FCours->GetArticle(ARelation.NumeroCours);
    const TypeStatutCours statut = cours ? cours->FContenu.StatutCours : TypeStatutCours::EnseignementNormal;
    // Normal relations are cut to the period, while replacements, cancelled courses and duties
    // have their domain converted in any context. Relations of council courses, and of normal
    // courses outside a period merge, keep their domain unchanged.
    if (o.ContextesFusion.Contient(cfDansPeriode) && statut == TypeStatutCours::EnseignementNormal)
      ARelation.DomaineRelation = ARelation.DomaineRelation * o.DomaineFusion * TypeDomaine::DomainePlein();
    else if (EstAmenagement(statut) && !Fusion().ConvertirDomaineSurFusion(ARelation.DomaineRelation))
      return false;
    return true;
  }

  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeRelationCoursRessource& ARelation, IPtr<IErreur>&) override {
    IPtr<IServiceRessourceCoursDirect> service = Fusion().BaseZyvDest().GetService<IServiceRessourceCoursDirect>();
    if (!service) return 0;
    uint32_t numero = 0;
    service->CreerSurModele(ARelation, numero);
    if (numero != 0) CreerTranslationIdent(ANumeroSrc, numero);
    return numero;
  }
};

// Needs the course translations and, for a cancellation caused by an absence, those of the
// absences as well.
class TFusionAnnulationCours : public TMembreCours<TXiAnnulationCours> {
 public:
  using TMembreCours::TMembreCours;

 protected:
  bool AjusterArticle(uint32_t, TypeAnnulationCours& AAnnulation, IPtr<IErreur>&) override {
    if (!Options() || !Options()->AvecAbsences || !Translater(Table<TXiCours>(), AAnnulation.NumeroCours, true))
      return false;
    // The cause number is translated only when it designates an absence; for the other kinds it
    // goes through unchanged.
    if (AAnnulation.GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence &&
        !Translater(Table<TXiAbsenceRessource>(), AAnnulation.NumeroCauseAnnulation, true))
      return false;
    return Fusion().ConvertirDomaineSurFusion(AAnnulation.DomaineAnnulation);
  }

  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeAnnulationCours& AAnnulation, IPtr<IErreur>&) override {
    TypeAnnulationCours trouvee{};
    // Searched with the adjusted copy, so the course, cause and domain compared are those of the
    // destination. A match is reused, which avoids a second identical cancellation.
    const uint32_t numero =
        TrouverArticleDest(TableDest()->FIndexParCoursEtCauseAnnulation, ANumeroSrc, &AAnnulation, &trouvee);
    if (numero != 0) return numero;
    uint32_t cree = 0;
    if (CreerAnnulationDest(AAnnulation.NumeroCours, AAnnulation.GenreCauseAnnulation, cree,
                            AAnnulation.DomaineAnnulation, AAnnulation.NumeroCauseAnnulation))
      CreerTranslationIdent(ANumeroSrc, cree);
    return cree;
  }

 private:
  // True when the destination's cancellation service made one.
  bool CreerAnnulationDest(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t& ANumeroCree,
                           const TypeDomaine& ADomaine, uint32_t ACause) const {
    // Cleared first, so the caller can return it as it stands: 0 tells that the service was absent
    // or created nothing.
    ANumeroCree = 0;
    IPtr<IServiceAnnulationCoursDirect> service = Fusion().BaseZyvDest().GetService<IServiceAnnulationCoursDirect>();
    if (!service) return false;
    ANumeroCree = service->Creer(ACours, AGenre, ACause, ADomaine.EnDomaineHebdomadaire());
    return ANumeroCree != 0;
  }
};

}  // namespace

// The order of declaration follows the dependencies: courses before the links, resources and
// cancellations that refer to them.
void DeclarerFusionCours(TCustomFusionBasesZYV& AFusion) {
  DeclarerMembre<TFusionCours, TXiCours>(AFusion, DeclarationPropreCours<TXiCours>());
  {
    // Both ends are required, so a link disappears as soon as its father or its child was left
    // out, and the child then stays without a father.
    auto d = TrouverOuCreer<TXiRelationCours>(
        NV_INDEX_FUSION(RelationCours, PereEtFils),
        {Ref<&TypeRelationCours::NumeroCoursPere>(Table<TXiCours>(), GRF::Obligatoire),
         Ref<&TypeRelationCours::NumeroCoursFils>(Table<TXiCours>(), GRF::Obligatoire)});
    // Limits the search to the father and the child, so a pair already linked in the destination
    // is found instead of being linked twice.
    d.LimiteRecherche = 2;
    DeclarerMembre<TFusionRelationCours, TXiRelationCours>(AFusion, std::move(d));
  }
  DeclarerMembre<TFusionRelationCoursRessource, TXiRelationCoursRessource>(
      AFusion, DeclarationPropreCours<TXiRelationCoursRessource>());
  DeclarerMembre<TFusionAnnulationCours, TXiAnnulationCours>(AFusion, DeclarationPropreCours<TXiAnnulationCours>());
}

}  // namespace nv
