// The checks of a course's group names and group precisions, of substitutes and of children's
// identifiers (verificateur_cours.h), which the course verifier adds in its order.
#include <set>
#include <string>

#include "engine/domain/internal/verificateur_cours_outils.h"
#include "engine/domain/maintenance_cours.h"
#include "engine/domain/verifications_cours.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv {

using namespace verification_cours;

namespace {

using P = TypeParenteCours;
using G = TypeGenreRessource;

// Two relations of the course sharing a non-empty group name. The correction clears those names and
// simplifies the father whose children now overlap; the record written back is the course as the
// simplification left it, so that a father it took off its place stays off.
class TVerificateurNomDeGroupePreciseDeCours : public TModification {
  NV_CLASSE(TVerificateurNomDeGroupePreciseDeCours, TModification)
 public:
  using TModification::TModification;
  // The relations of the course whose group name another relation of the course shares, found by the
  // last test.
  EnsembleCardinal FRelationsDupliquees;

  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    FRelationsDupliquees.Clear();
    TBaseXiZYV* base = Base();
    if (!base || !base->FRelationCoursRessource || !base->FCours->Existe(NumeroCourant())) return nullptr;
    // The course's relations as its other checks read them.
    if (!RelationsDeMemeNomDeGroupe(*base, Relations().De(*base->FRelationCoursRessource, NumeroCourant()),
                                    FRelationsDupliquees))
      return nullptr;
    std::set<std::string> noms;
    for (uint32_t relation : FRelationsDupliquees)
      if (const auto* article = base->FRelationCoursRessource->GetArticle(relation))
        noms.insert(article->FContenu.NomGroupe.VersChaine());
    std::string texte = "Duplication de nom(s) de groupe précisé :";
    for (const std::string& nom : noms) texte += " \"" + nom + "\"";
    return Erreur(texte);
  }

 protected:
  void CorrigerArticle(void* AArticle) override {
    TBaseXiZYV* base = Base();
    if (!base) return;
    const uint32_t numero = NumeroCourant();
    TSauvegardeCourants sauvegarde({base->FCours});
    if (!base->FCours->AccederParNumero(numero)) return;
    SimplifierCoursPereSiFilsSuperposes(*base, FRelationsDupliquees);
    base->FCours->TryGet(numero, *static_cast<TypeCours*>(AArticle));
  }
};

class TVerificateurPrecisionDeGroupeUnSeulProfesseur : public TRapport {
  NV_CLASSE(TVerificateurPrecisionDeGroupeUnSeulProfesseur, TRapport)
 public:
  using TRapport::TRapport;
  // The only teacher relation found by the last test.
  uint32_t FNumeroRelation = 0;

  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    FNumeroRelation = 0;
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    if (!base || !EstNormal(c) || c.Parente == P::CoursFils || !base->FRelationCoursRessource) return nullptr;
    // The teacher relations of the course, read in place up to the second one.
    uint32_t profs = 0, numero = 0;
    const TypeRelationCoursRessource* seule = nullptr;
    // The course's relations as its other checks read them; the teachers' lie together (index order).
    Relations().Parcourir(*base->FRelationCoursRessource, c.NumeroCoursPere,
                          [&](uint32_t ANumero, const TypeRelationCoursRessource& ARelation) {
                            if (ARelation.GenreRessource != G::Professeur) return false;
                            numero = ANumero;
                            seule = &ARelation;
                            return ++profs > 1;
                          });
    if (profs != 1) return nullptr;
    FNumeroRelation = numero;
    const std::string nom = seule->NomGroupe.VersChaine();
    if (nom.empty() || nom == NomGroupeGEPDuCours(*base, NumeroCourant())) return nullptr;
    return Erreur("Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP");
  }

  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override {
    TBaseXiZYV* base = Base();
    if (!base || !AOptions) return nullptr;
    if (AOptions->NumeroCorrection() > 1) {
      TerminerArticle(AOptions);
      return SuppressionArticle(NumeroCourant());
    }
    try {
      TypeRelationCoursRessource relation = base->FRelationCoursRessource->Get(FNumeroRelation);
      relation.NomGroupe = std::string();
      if (!base->FRelationCoursRessource->ModifierArticle(FNumeroRelation, relation)) throw Exception("NomGroupe");
    } catch (...) {
      AOptions->SetVerifierCorrection(false);
      return GenerationErreurStandard("Réparation cours pour vider NomGroupe impossible");
    }
    return nullptr;
  }

 private:
  // The name of the GEP group of the course's GEP service; empty when a link is missing.
  static std::string NomGroupeGEPDuCours(TBaseXiZYV& ABase, uint32_t ACours) {
    if (!ABase.FRelationCoursServiceGEP || !ABase.FServiceGEP || !ABase.FGroupeGEP) return {};
    for (uint32_t r : ABase.FRelationCoursServiceGEP->NumerosArticlesDeCoursEdtNumero(ACours)) {
      TypeRelationCoursServiceGEP lien;
      TypeServiceGEP service;
      TypeGroupeGEP groupe;
      if (ABase.FRelationCoursServiceGEP->TryGet(r, lien) &&
          ABase.FServiceGEP->TryGet(lien.NumeroServiceGEP, service) &&
          service.GenreGroupe == TypeGenreGroupeServiceGEP::EstUnGroupeGEP && service.NumeroGroupe != 0 &&
          ABase.FGroupeGEP->TryGet(service.NumeroGroupe, groupe))
        return groupe.Nom.VersChaine();
      return {};
    }
    return {};
  }
};

class TVerificateurCoursNormalDeCoursSubstitut : public TSuppression {
  NV_CLASSE(TVerificateurCoursNormalDeCoursSubstitut, TSuppression)
 public:
  using TSuppression::TSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    if (!base || !EstSubstitut(Cours()) || !base->FRelationCoursSubstitut) return nullptr;
    TXiRelationCoursSubstitut& relations = *base->FRelationCoursSubstitut;
    TypeRelationCoursSubstitut masque;
    relations.ViderArticle(masque);
    masque.NumeroCoursSubstitut = NumeroCourant();
    auto iter = relations.FIndexParSubstitutEtNormal->InitSearch(masque);
    TypeRelationCoursSubstitut relation;
    if (!iter.SuivantEtCopier(relation) || relation.NumeroCoursSubstitut != NumeroCourant()) return nullptr;
    return CoursPlaceSurDomaine(*base, relation.NumeroCoursNormal, relation.Domaine)
               ? nullptr
               : Erreur("Cours normal de susbtitut");
  }
};

class TVerificateurEtatDeCoursSubstitut : public TSuppression {
  NV_CLASSE(TVerificateurEtatDeCoursSubstitut, TSuppression)
 public:
  using TSuppression::TSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    const TypeCours& c = Cours();
    return EstSubstitut(c) && !EstPlace(c) ? Erreur("Cours substitut non placé") : nullptr;
  }
};

// A child sharing its identifier with a brother; the correction writes the course with no identifier
// through the direct course service.
class TVerificateurIdentifiantCoursFils : public TRapport {
  NV_CLASSE(TVerificateurIdentifiantCoursFils, TRapport)
 public:
  using TRapport::TRapport;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    const TypeCours& c = Cours();
    // 0 is no identifier (the correction's value): courses without one are no brothers by it.
    if (!base || c.Parente != P::CoursFils || c.IdentifiantCours == 0) return nullptr;
    for (uint32_t autre : base->FCours->ListeCoursDIdentifiant(c.IdentifiantCours)) {
      TypeCours frere;
      if (autre != NumeroCourant() && base->FCours->TryGet(autre, frere) && frere.NumeroCoursPere == c.NumeroCoursPere)
        return Erreur("Frère de même identifiant (" + std::to_string(autre) + ")");
    }
    return nullptr;
  }
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override {
    TerminerArticle(AOptions);
    TBaseXiZYV* base = Base();
    if (!base) return nullptr;
    TypeCours copie = Cours();
    copie.IdentifiantCours = 0;
    try {
      IPtr<IServiceCours_DirectBasNiveau> service = base->GetService<IServiceCours_DirectBasNiveau>();
      if (!service) throw Exception("IServiceCours_DirectBasNiveau");
      service->DoModifierCours(NumeroCourant(), copie);
    } catch (...) {
      return Erreur("Erreur à la correction TVerificateurIdentifiantCoursFils");
    }
    return nullptr;
  }
};

}  // namespace

TVerificationArticle* verification_cours::CreerVerificateurNomDeGroupePreciseDeCours(
    IIgnorerVerificationArticle* AIgnorer) {
  return Creer<TVerificateurNomDeGroupePreciseDeCours>(AIgnorer);
}

TVerificationArticle* verification_cours::CreerVerificateurPrecisionDeGroupeUnSeulProfesseur(
    IIgnorerVerificationArticle* AIgnorer) {
  return Creer<TVerificateurPrecisionDeGroupeUnSeulProfesseur>(AIgnorer);
}

TVerificationArticle* verification_cours::CreerVerificateurCoursNormalDeCoursSubstitut(
    IIgnorerVerificationArticle* AIgnorer) {
  return Creer<TVerificateurCoursNormalDeCoursSubstitut>(AIgnorer);
}

TVerificationArticle* verification_cours::CreerVerificateurEtatDeCoursSubstitut(IIgnorerVerificationArticle* AIgnorer) {
  return Creer<TVerificateurEtatDeCoursSubstitut>(AIgnorer);
}

TVerificationArticle* verification_cours::CreerVerificateurIdentifiantCoursFils(IIgnorerVerificationArticle* AIgnorer) {
  return Creer<TVerificateurIdentifiantCoursFils>(AIgnorer);
}

}  // namespace nv
