// The generation of the meetings of a class in a session, and the refreshes built on it
// (service_rencontre.h).
#include <set>

#include "model/params/requetes_eleves.h"
#include "model/params/requetes_precisions.h"
#include "model/params/requetes_rencontres.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/service_rencontre.h"

namespace nv {

namespace {

using GRencontreGeneration = TypeGenreRessource;

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

}  // namespace

// Turns a class's timetable into the meetings of a session and keeps them in step when courses,
// invitations or the separation of responsibles change. The refreshes lead to Generer, which fills
// this working state, walks the class's courses, then the pupils' parts, and hands each course and
// teacher to TraiterCours. That method settles the doubling per pupil, and
// CreerOuActualiserRencontre searches for a meeting before making one, so a second run refreshes
// instead of repeating. The subject maps must be complete before the first meeting is made, since
// the duration is set at creation.
struct TServiceRencontre::TGeneration {
  uint32_t Session = 0;
  TypeSessionRencontre Article{};
  // The session's weeks.
  TypeDomaine Domaine;
  // 1 takes the first responsible, 2 the second, 3 both; another value takes neither.
  uint32_t Choix = 0;
  // The teachers whose meetings the class's courses gave.
  std::set<uint32_t> Faits;
  // Filled only with the session's doubling; otherwise it stays empty and the subject count in
  // TraiterCours is 0.
  TMatieresParProfesseur Matieres;
  // Holds just the subjects absent from Matieres for the same teacher, so the two sizes can be
  // added without counting a subject twice.
  TMatieresParEleve Supplementaires;
  // Result buffer that Professeurs and Matiere both overwrite. Generer calls Matiere while looping
  // over the teachers, which works because Professeurs returns its list by value; a reference into
  // this buffer would change under the loop.
  TypePrecisionsDuCours Precisions;

  // The normal courses of the resource on the weeks, father courses passed over.
  TCardinalDynArray Cours(TBaseXiZYV& ABase, GRencontreGeneration AGenre, uint32_t ARessource) const {
    return ABase.FRelationCoursRessource->NumerosCoursDeRessource(
        AGenre, ARessource, {TypeStatutCours::EnseignementNormal}, Domaine, {TypeParenteCours::CoursPere}, false);
  }
  // The teachers of the course for the resource on the weeks.
  TCardinalDynArray Professeurs(TBaseXiZYV& ABase, uint32_t ACours, GRencontreGeneration AGenre, uint32_t ARessource) {
    ABase.FRequetesPrecisions->ChercherPrecisionsDuCours(TypeGenreRecherchePrecision::RP_Professeur, ACours, ARessource,
                                                         AGenre, Domaine, Precisions, true);
    return Precisions.Ressources(GRencontreGeneration::Professeur);
  }
  // The teacher's first subject in the course on the weeks; the course's own subject when he has none.
  uint32_t Matiere(TBaseXiZYV& ABase, uint32_t ACours, uint32_t AProfesseur) {
    ABase.FRequetesPrecisions->ChercherPrecisionsDuCours(TypeGenreRecherchePrecision::RP_Matiere, ACours, AProfesseur,
                                                         GRencontreGeneration::Professeur, Domaine, Precisions, true);
    const TCardinalDynArray matieres = Precisions.Autres(TypeAutrePrecision::apMatiere);
    // With subjects 5 and 8 found in one course, 5 alone is returned, so a second subject inside
    // the same course does not lead to a doubling by itself.
    return matieres.empty() ? ABase.FCours->Get(ACours).NumeroMatiere : matieres.front();
  }
};

// --- the generation -------------------------------------------------------------------------------------

void TServiceRencontre::Generer(uint32_t ANumeroClasse, uint32_t ANumeroSession, const TCardinalDynArray& AEleves,
                                uint32_t AChoixResponsable) {
  TBaseXiZYV& base = *FBaseXiZYV;
  TGeneration g;
  g.Session = ANumeroSession;
  g.Article = base.FSessionRencontre->Get(ANumeroSession);
  g.Domaine = base.FRequetesRencontres->DomaineDeLaSessionRencontreNumero(ANumeroSession);
  g.Choix = AChoixResponsable;
  const TCardinalDynArray coursDeClasse = g.Cours(base, GRencontreGeneration::Classe, ANumeroClasse);

  // 1. With the doubling: each teacher's subjects in the class, then each pupil's beyond those in his parts.
  if (g.Article.DoublerDureeRencontreParDefaut) {
    // This pass has to finish before any meeting is made: a teacher with subject 5 in the first
    // course and 8 in the fourth gets his meeting at the first, and the doubling must be known by
    // then.
    for (uint32_t cours : coursDeClasse)
      for (uint32_t professeur : g.Professeurs(base, cours, GRencontreGeneration::Classe, ANumeroClasse))
        g.Matieres[professeur].insert(g.Matiere(base, cours, professeur));
    for (uint32_t eleve : AEleves)
      for (uint32_t partie : base.FRelationRessourceEleve->NumerosPartiesDeEleveNumero(eleve))
        for (uint32_t cours : g.Cours(base, GRencontreGeneration::PartieDivision, partie))
          for (uint32_t professeur : g.Professeurs(base, cours, GRencontreGeneration::PartieDivision, partie)) {
            const uint32_t matiere = g.Matiere(base, cours, professeur);
            const auto deLaClasse = g.Matieres.find(professeur);
            // With 5 known from the class and 5 and 8 found in the parts, just 8 is added, for a
            // total of two subjects. A teacher absent from the class's courses has all his
            // subjects in the parts added.
            if (deLaClasse == g.Matieres.end() || !deLaClasse->second.contains(matiere))
              g.Supplementaires[eleve][professeur].insert(matiere);
          }
  }

  // 2. The class's courses: each teacher meets every pupil once.
  for (uint32_t cours : coursDeClasse) {
    if (!base.FCours->Existe(cours)) continue;
    for (uint32_t professeur : g.Professeurs(base, cours, GRencontreGeneration::Classe, ANumeroClasse)) {
      if (g.Faits.contains(professeur) || !base.FProfesseur->Existe(professeur)) continue;
      g.Faits.insert(professeur);
      TraiterCours(g, cours, professeur, AEleves);
    }
    // Matieres has one entry per teacher of these courses, so once Faits is as large no later
    // course can bring a new one. A teacher missing from the table keeps Faits smaller, and the
    // loop runs to its end. Without the flag test, an empty Matieres would stop the loop after a
    // first course with no teacher.
    if (g.Article.DoublerDureeRencontreParDefaut && g.Faits.size() == g.Matieres.size()) break;
  }

  // 3. Each pupil's parts' courses: the teachers the class did not give meet that pupil.
  for (uint32_t eleve : AEleves)
    for (uint32_t partie : base.FRelationRessourceEleve->NumerosPartiesDeEleveNumero(eleve))
      for (uint32_t cours : g.Cours(base, GRencontreGeneration::PartieDivision, partie))
        for (uint32_t professeur : g.Professeurs(base, cours, GRencontreGeneration::PartieDivision, partie))
          if (!g.Faits.contains(professeur)) TraiterCours(g, cours, professeur, {eleve});
}

// Serves the whole class for a class course and a single pupil for a course of his parts. The
// parts' pass does not add to Faits, so a teacher seen in two such courses comes here twice for
// the pupil; the second call finds the first one's meeting and refreshes it.
void TServiceRencontre::TraiterCours(TGeneration& AGeneration, uint32_t ACours, uint32_t AProfesseur,
                                     const TCardinalDynArray& AEleves) {
  const uint32_t matiere = AGeneration.Matiere(*FBaseXiZYV, ACours, AProfesseur);
  for (uint32_t eleve : AEleves) {
    // Counted anew for each pupil, as the parts' subjects differ between them: one from the class
    // and one from the parts make 2, which doubles the meeting, while the class's one alone does
    // not.
    size_t matieres = 0;
    if (const auto m = AGeneration.Matieres.find(AProfesseur); m != AGeneration.Matieres.end())
      matieres += m->second.size();
    if (const auto e = AGeneration.Supplementaires.find(eleve); e != AGeneration.Supplementaires.end())
      if (const auto m = e->second.find(AProfesseur); m != e->second.end()) matieres += m->second.size();
    CreerOuActualiserRencontre(AGeneration, eleve, AProfesseur, matiere, matieres > 1);
  }
}

uint32_t TServiceRencontre::NouvelleRencontre(const TGeneration& AGeneration, uint32_t AEleve, uint32_t AProfesseur,
                                              uint32_t AMatiere, uint32_t AClasse, bool ADoublee) {
  TypeRencontre rencontre{};
  Table()->InitialiserArticle_(&rencontre);
  rencontre.NumeroSessionRencontre = AGeneration.Session;
  rencontre.NumeroEleve = AEleve;
  rencontre.NumeroProfesseur = AProfesseur;
  rencontre.NumeroClasse = AClasse;
  rencontre.NumeroMatiere = AMatiere;
  rencontre.Duree = AGeneration.Article.DureeRencontreParDefaut;
  // A default of 10 minutes becomes 20. ActualiserRencontre leaves the duration of an existing
  // meeting as it is, so the doubling counts at creation.
  if (ADoublee && AGeneration.Article.DoublerDureeRencontreParDefaut) rencontre.Duree *= 2;
  uint32_t numero = 0;
  CreerSurModele(rencontre, numero);
  return numero;
}

// Writes only what differs, so a repeated generation does not rewrite an up-to-date meeting. The
// user's choice protects the subject but not the class.
void TServiceRencontre::ActualiserRencontre(uint32_t ANumeroRencontre, uint32_t AMatiere, uint32_t AClasse) {
  const TypeRencontre rencontre = Table()->Get(ANumeroRencontre);
  if (!rencontre.MatiereModifieeParUtilisateur && rencontre.NumeroMatiere != AMatiere)
    ModifierMatiere(ANumeroRencontre, AMatiere);
  if (rencontre.NumeroClasse != AClasse) ModifierClasse(ANumeroRencontre, AClasse);
}

void TServiceRencontre::CreerOuActualiserRencontre(TGeneration& AGeneration, uint32_t AEleve, uint32_t AProfesseur,
                                                   uint32_t AMatiere, bool ADoublee) {
  TBaseXiZYV& base = *FBaseXiZYV;
  TypeResponsablesEleve lien;
  if (!base.FResponsablesEleve->TryGet(base.FResponsablesEleve->NumeroArticleDEleveNumero(AEleve), lien)) return;
  std::vector<uint32_t> responsables;
  // 0 means the pupil has no such responsible. With choice 3 and just the second filled in, the
  // list holds that one.
  if (lien.NumeroResponsable1 != 0 && (AGeneration.Choix == 1 || AGeneration.Choix == 3))
    responsables.push_back(lien.NumeroResponsable1);
  if (lien.NumeroResponsable2 != 0 && (AGeneration.Choix == 2 || AGeneration.Choix == 3))
    responsables.push_back(lien.NumeroResponsable2);
  const uint32_t classe = ClasseDeLEleve(AEleve);
  TXiRelationRencontreResponsable& liens = *base.FRelationRencontreResponsable;
  IPtr<IServiceRelationRencontreResponsable> service =
      ServiceDeListe<IServiceRelationRencontreResponsable>(ListeProxies());

  if (lien.RencontresSeparees) {
    // Each responsible has his own meeting with the teacher.
    for (uint32_t responsable : responsables) {
      // The responsible is part of the search, so the other responsible's meeting with the same
      // teacher is not taken for his.
      if (const uint32_t rencontre = liens.NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(
              AGeneration.Session, responsable, AProfesseur, AEleve);
          rencontre != 0) {
        ActualiserRencontre(rencontre, AMatiere, classe);
        continue;
      }
      const uint32_t rencontre = NouvelleRencontre(AGeneration, AEleve, AProfesseur, AMatiere, classe, ADoublee);
      uint32_t cree = 0;
      service->Creer(rencontre, responsable, cree);
    }
    return;
  }
  // One meeting with the teacher holds every responsible.
  const TCardinalDynArray existantes = base.FRencontre->NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(
      AGeneration.Session, AEleve, AProfesseur);
  uint32_t rencontre = 0;
  if (!existantes.empty()) {
    // If several exist, the first is used and the others are left untouched here.
    rencontre = existantes.front();
    ActualiserRencontre(rencontre, AMatiere, classe);
  } else {
    rencontre = NouvelleRencontre(AGeneration, AEleve, AProfesseur, AMatiere, classe, ADoublee);
  }
  for (uint32_t responsable : responsables) {
    // A responsible already linked is passed over, so a repeated run adds no second link and does
    // not question the place. One just added is tested below, since an existing place was settled
    // without him.
    if (liens.LaRencontreNumeroALeResponsableNumero(rencontre, responsable)) continue;
    uint32_t cree = 0;
    service->Creer(rencontre, responsable, cree);
    DepositionnerSiResponsableBloque(rencontre, responsable);
  }
}

// --- the generations asked --------------------------------------------------------------------------------

void TServiceRencontre::MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                             uint32_t AChoixResponsable) {
  TXi::VerifierReference(FBaseXiZYV->FEleve, ANumeroEleve, false);
  FBaseXiZYV->FSessionRencontre->Get(ANumeroSession);
  EnTransaction(*this, [&] {
    // No class, a class gone from the table or one not invited ends the call quietly, and the
    // pupil's existing meetings stay as they are.
    const uint32_t classe = FBaseXiZYV->FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve);
    if (classe == 0 || !FBaseXiZYV->FClasse->Existe(classe) ||
        !FBaseXiZYV->FRelationClasseSessionRencontre->LaClasseNumeroEstLieeALaSessionNumero(classe, ANumeroSession))
      return;
    Generer(classe, ANumeroSession, {ANumeroEleve}, AChoixResponsable);
  });
}

void TServiceRencontre::ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
  TXi::VerifierReference(FBaseXiZYV->FClasse, ANumeroClasse, false);
  TXi::VerifierReference(FBaseXiZYV->FSessionRencontre, ANumeroSession, false);
  EnTransaction(*this, [&] {
    const TCardinalDynArray eleves = FBaseXiZYV->FRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(
        ANumeroClasse, GRencontreGeneration::Classe);
    if (!FBaseXiZYV->FRelationClasseSessionRencontre->LaClasseNumeroEstLieeALaSessionNumero(ANumeroClasse,
                                                                                            ANumeroSession)) {
      for (uint32_t eleve : eleves) SupprimerRencontresEtDisponibilitesDeLEleve(eleve, ANumeroSession);
      return;
    }
    // Must come before Generer, which goes by RencontresSeparees: with the flag turned off and two
    // separate meetings still there, it would put both responsibles on the first and leave the
    // second behind.
    for (uint32_t eleve : eleves) SynchroniserSeparationResponsables(eleve, ANumeroSession);
    Generer(ANumeroClasse, ANumeroSession, eleves, 3);
  });
}

// Compares the pupil's flag with how his meetings in the session really stand, and acts only when
// they disagree: common meetings are separated when the flag is set, separate ones joined when it
// is clear.
void TServiceRencontre::SynchroniserSeparationResponsables(uint32_t AEleve, uint32_t ASession) {
  TBaseXiZYV& base = *FBaseXiZYV;
  TypeResponsablesEleve lien;
  if (!base.FEleve->Existe(AEleve) ||
      !base.FResponsablesEleve->TryGet(base.FResponsablesEleve->NumeroArticleDEleveNumero(AEleve), lien))
    return;
  TRequetesRencontres& requetes = *base.FRequetesRencontres;
  if (lien.RencontresSeparees && requetes.LesRencontresDeLEleveNumeroSontCommunesPourLaSessionNumero(AEleve, ASession))
    SeparerResponsablesDElevePourSession(AEleve, ASession);
  else if (!lien.RencontresSeparees &&
           requetes.LesRencontresDeLEleveNumeroSontSepareesPourLaSessionNumero(AEleve, ASession))
    ReunirResponsablesDElevePourSession(AEleve, ASession);
}

void TServiceRencontre::SupprimerRencontresEtDisponibilitesDeLEleve(uint32_t AEleve, uint32_t ASession) {
  TBaseXiZYV& base = *FBaseXiZYV;
  // The unavailabilities of the pupil's responsibles in the session, unless another pupil keeps them there.
  TCardinalDynArray disponibilites;
  for (uint32_t responsable : base.FResponsablesEleve->NumerosResponsablesDEleveNumero(
           AEleve, TypeIndiceRechercheResponsable::tRechercheTous)) {
    const uint32_t disponibilite = base.FDisponibiliteRencontre->NumeroArticleParSessionEtElement(
        ASession, TypeGenreRencontre::GR_Responsable, responsable);
    // 0 means no unavailability is recorded for this responsible in the session. One who also
    // comes for another pupil keeps his record, as it still bears on that pupil's meetings.
    if (disponibilite != 0 &&
        !base.FRequetesRencontres->ResponsableNumeroAAutreEleveDansSessionNumero(responsable, AEleve, ASession))
      disponibilites.push_back(disponibilite);
  }
  if (!disponibilites.empty())
    ServiceDeListe<IServiceDisponibiliteRencontre>(ListeProxies())
        ->SupprimerTableau(disponibilites, OOT_AnnulerSiErreur);
  // CreationManuelle is not looked at here: meetings made by hand go too, unlike in
  // SupprimerRencontresHorsProfesseursDeSession.
  const TCardinalDynArray rencontres = base.FRencontre->NumerosArticlesDEleveNumeroDeSessionNumero(AEleve, ASession);
  if (!rencontres.empty()) SupprimerTableau(rencontres, OOT_AnnulerSiErreur);
}

// The outer transaction spans the removal and the classes' generations, so a failure in the last
// class also undoes the removal.
void TServiceRencontre::ActualiserDeSession(uint32_t ANumeroSession) {
  TXi::VerifierReference(FBaseXiZYV->FSessionRencontre, ANumeroSession, false);
  EnTransaction(*this, [&] {
    SupprimerRencontresHorsProfesseursDeSession(ANumeroSession);
    for (uint32_t classe : FBaseXiZYV->FRelationClasseSessionRencontre->NumerosClassesDeSessionNumero(ANumeroSession))
      ActualiserDeClassePourSession(classe, ANumeroSession);
  });
}

void TServiceRencontre::SupprimerRencontresHorsProfesseursDeSession(uint32_t ASession) {
  TBaseXiZYV& base = *FBaseXiZYV;
  const TypeDomaine domaine = base.FRequetesRencontres->DomaineDeLaSessionRencontreNumero(ASession);
  std::set<uint32_t> eleves;
  for (uint32_t rencontre : base.FRencontre->NumerosArticlesDeSessionRencontreNumero(ASession))
    if (const TypeRencontre* r = base.FRencontre->Contenu(rencontre)) eleves.insert(r->NumeroEleve);
  for (uint32_t eleve : eleves) {
    // With teachers 3 and 7 found on the session's weeks, the pupil's generated meeting with
    // teacher 9 is deleted.
    EnsembleCardinal professeurs;
    base.FRequetesEleves->EnsembleProfesseursDeEleveNumero(eleve, domaine, professeurs);
    for (uint32_t rencontre : base.FRencontre->NumerosArticlesDEleveNumeroDeSessionNumero(eleve, ASession)) {
      const TypeRencontre* r = base.FRencontre->Contenu(rencontre);
      int32_t position = 0;
      // A meeting made by hand stays whoever its teacher is.
      if (r && !r->CreationManuelle && !professeurs.Find(r->NumeroProfesseur, position)) Supprimer(rencontre);
    }
  }
}

}  // namespace nv
