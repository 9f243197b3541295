// Table unit of the teachers (`TXiProfesseur`): one article per teacher of the school base, or per
// group of interchangeable teachers (`NombreDoccurences` above 1). Besides names and identity, an
// article carries the career (grade and step, status, disciplines, assignment and service modalities,
// support), service durations (days, `TypeDuree`), four logins, an address record, a preferred subject,
// the counters of failed connections and two mailing flags. Two unique names (`Nom`, `Prenom`) never
// designate two teachers.
//
// Two articles are reserved: the empty teacher (`FNumeroArticleVide`) and the teacher not designated
// yet (`FNumeroProfesseurNonDesigne`, named "- Non encore désigné -"). The initial-articles manager
// records their numbers when a base is created or loaded; until then they are 0, and 0 then counts as
// reserved. They cannot be modified or deleted, are not real teachers, are cleared by Vider and follow
// rollbacks.
//
// A new teacher takes its default service quota from the resource parameters through
// `TParametresRessourcesProfesseur` (which the parameter block implements; nil gives a quota of 0), the
// definitive status, the empty subject and the first predefined rights profile.
// The nineteen look-ups by reference walk the creation order (no index starts with those fields).
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/duree.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv {

NV_ENUM(TypeSupport, uint8_t, Principal, Secondaire, Gele)

// The counters of failed connection attempts of a teacher's accounts (eleven, 16 bits each).
inline constexpr size_t NombreTentativesConnexionCompte = 11;
using TypeTableauTentativeConnexionCompte = uint16_t[NombreTentativesConnexionCompte];

#define NV_TABLE_Professeur(E)                                                     \
  E(Champ, uint32_t, Ident)                                                        \
  E(Champ, TypeChaineCourte30, Nom)                                                \
  E(Champ, TypeChaineCourte16, Prenom)                                             \
  E(Champ, TypeChaineCourte5, AbreviationNom)                                      \
  E(Champ, TypeChaineCourte40, Infos)                                              \
  E(Champ, uint32_t, NombreDoccurences)                                            \
  E(Champ, uint32_t, NumeroCivilite)                                               \
  E(Champ, uint32_t, NumeroDiscipline)                                             \
  E(Champ, TypeChaineCourte10, NumeroIndividu)                                     \
  E(Champ, uint32_t, NumeroStatut)                                                 \
  E(Champ, TypeDuree, QuotiteAnnuelle)                                             \
  E(Champ, TypeDuree, QuotiteService)                                              \
  E(Champ, TypeDuree, QuotiteServiceRendu)                                         \
  E(Champ, TypeDuree, MaxHeuresServices)                                           \
  E(Champ, TypeDuree, OccupationPonderee)                                          \
  E(Champ, TypeDuree, AHE)                                                         \
  E(Champ, TypeDuree, Decharge)                                                    \
  E(Champ, TypeDuree, DureeRestante)                                               \
  E(Champ, bool, EstExtrait)                                                       \
  E(Champ, bool, RemplacantPotentiel)                                              \
  E(Champ, uint32_t, NombreHeuresP1)                                               \
  E(Champ, uint32_t, DemiJourneesAbsence)                                          \
  E(Champ, TDateTime, DateNaissance)                                               \
  E(Champ, TypeChaineCourte30, LieuNaissance)                                      \
  E(Champ, TypeChaineCourte60, Diplome)                                            \
  E(Champ, uint32_t, NumeroEtablissementVS)                                        \
  E(Champ, TypeChaineCourte255, Commentaire)                                       \
  E(Champ, TypeChaineCourte13, NumeroInsee)                                        \
  E(Champ, TDateTime, DateEntreeEchelon)                                           \
  E(Champ, double, NoteInspection)                                                 \
  E(Champ, uint32_t, NumeroInspecteur)                                             \
  E(Champ, uint32_t, NumeroMatierePref)                                            \
  E(Champ, uint32_t, NumeroAutorisation)                                           \
  E(Champ, uint32_t, NumeroContraintes)                                            \
  E(Champ, uint32_t, NumeroCoordonnees)                                            \
  E(Champ, uint32_t, NumeroAuthentifiant)                                          \
  E(Champ, uint32_t, NumeroAuthentifiantENT)                                       \
  E(Champ, uint32_t, NumeroAuthentifiantVestrel)                                   \
  E(Champ, uint32_t, NumeroAuthentifiantCAS)                                       \
  E(Champ, TypeChaineCourte30, NomJeuneFille)                                      \
  E(Champ, uint32_t, NumeroGrade)                                                  \
  E(Champ, uint32_t, EchelonGrade)                                                 \
  E(Champ, uint32_t, NumeroModaliteAffectation)                                    \
  E(Champ, uint32_t, NumeroModaliteService)                                        \
  E(Champ, uint32_t, NumeroFonctionProf)                                           \
  E(Champ, uint32_t, NumeroNatureSupport)                                          \
  E(Champ, uint32_t, NumeroDisciplineRecrut)                                       \
  E(Champ, TypeSupport, Support)                                                   \
  E(Champ, TDateTime, DateGrade)                                                   \
  E(Champ, TDateTime, DateAffectation)                                             \
  E(Champ, TDateTime, DateInspection)                                              \
  E(Champ, uint32_t, NumeroGeneration)                                             \
  E(Champ, TypeChaineCourte16, NUMEN)                                              \
  E(Champ, TypeChaineCourte255, ParametresInternet)                                \
  E(Champ, bool, ConsultationCDTAutorisee)                                         \
  E(Champ, TypeChaineCourte30, CodeProfesseur)                                     \
  E(Champ, TDateTime, DateDerniereTentativeAuthentification)                       \
  E(Champ, TypeTableauTentativeConnexionCompte, TentativeConnexionCompteAvecEchec) \
  E(Champ, bool, DestinataireInfosGenerales)                                       \
  E(Champ, bool, DestinataireInfosParent)                                          \
  E(Table, Authentifiant)                                                          \
  E(Table, AutorisationProfesseur)                                                 \
  E(Table, Civilite)                                                               \
  E(Table, ContraintesProfesseur)                                                  \
  E(Table, Coordonnees)                                                            \
  E(Table, Discipline)                                                             \
  E(Table, Etablissement)                                                          \
  E(Table, FonctionProf)                                                           \
  E(Table, Grade)                                                                  \
  E(Table, InspecteurPedagogique)                                                  \
  E(Table, Matiere)                                                                \
  E(Table, ModaliteAffectation)                                                    \
  E(Table, ModaliteService)                                                        \
  E(Table, NatureSupport)                                                          \
  E(Table, Statut)                                                                 \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                                   \
  E(Index, ExtraitNomEtPrenom, NonUnique, "!EstExtrait", "Nom", "Prenom")          \
  E(Index, DureeRestante, NonUnique, "DureeRestante")                              \
  E(Index, Nom, NonUnique, "Nom")                                                  \
  E(Index, NUMEN, NonUnique, "NUMEN")                                              \
  E(Reference, "NumeroAuthentifiant", Authentifiant, NullInterdit)                 \
  E(Reference, "NumeroAuthentifiantCAS", Authentifiant, NullAutorise)              \
  E(Reference, "NumeroAuthentifiantENT", Authentifiant, NullInterdit)              \
  E(Reference, "NumeroAuthentifiantVestrel", Authentifiant, NullInterdit)          \
  E(Reference, "NumeroAutorisation", AutorisationProfesseur, NullInterdit)         \
  E(Reference, "NumeroCivilite", Civilite, NullAutorise)                           \
  E(Reference, "NumeroContraintes", ContraintesProfesseur, NullInterdit)           \
  E(Reference, "NumeroCoordonnees", Coordonnees, NullAutorise)                     \
  E(Reference, "NumeroDiscipline", Discipline, NullAutorise)                       \
  E(Reference, "NumeroDisciplineRecrut", Discipline, NullAutorise)                 \
  E(Reference, "NumeroEtablissementVS", Etablissement, NullAutorise)               \
  E(Reference, "NumeroFonctionProf", FonctionProf, NullAutorise)                   \
  E(Reference, "NumeroGrade", Grade, NullAutorise)                                 \
  E(Reference, "NumeroInspecteur", InspecteurPedagogique, NullAutorise)            \
  E(Reference, "NumeroMatierePref", Matiere, NullInterdit)                         \
  E(Reference, "NumeroModaliteAffectation", ModaliteAffectation, NullAutorise)     \
  E(Reference, "NumeroModaliteService", ModaliteService, NullAutorise)             \
  E(Reference, "NumeroNatureSupport", NatureSupport, NullAutorise)                 \
  E(Reference, "NumeroStatut", Statut, NullInterdit)                               \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)                     \
  E(Liste, NumerosArticlesDAuthentifiantNumero, NumeroAuthentifiant)               \
  E(Liste, NumerosArticlesDAuthentifiantCASNumero, NumeroAuthentifiantCAS)         \
  E(Liste, NumerosArticlesDAuthentifiantENTNumero, NumeroAuthentifiantENT)         \
  E(Liste, NumerosArticlesDAuthentifiantVestrelNumero, NumeroAuthentifiantVestrel) \
  E(Liste, NumerosArticlesDAutorisationNumero, NumeroAutorisation)                 \
  E(Liste, NumerosArticlesDeCiviliteNumero, NumeroCivilite)                        \
  E(Liste, NumerosArticlesDeContraintesNumero, NumeroContraintes)                  \
  E(Liste, NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)                  \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)                    \
  E(Liste, NumerosArticlesDeDisciplineRecrutNumero, NumeroDisciplineRecrut)        \
  E(Liste, NumerosArticlesDEtablissementVSNumero, NumeroEtablissementVS)           \
  E(Liste, NumerosArticlesDeFonctionProfNumero, NumeroFonctionProf)                \
  E(Liste, NumerosArticlesDeGradeNumero, NumeroGrade)                              \
  E(Liste, NumerosArticlesDInspecteurNumero, NumeroInspecteur)                     \
  E(Liste, NumerosArticlesDeMatierePrefNumero, NumeroMatierePref)                  \
  E(Liste, NumerosArticlesDeModaliteAffectationNumero, NumeroModaliteAffectation)  \
  E(Liste, NumerosArticlesDeModaliteServiceNumero, NumeroModaliteService)          \
  E(Liste, NumerosArticlesDeNatureSupportNumero, NumeroNatureSupport)              \
  E(Liste, NumerosArticlesDeStatutNumero, NumeroStatut)

NV_TABLE(Professeur)

// What the teacher table reads of the resource parameters (the parameter block implements it).
class TParametresRessourcesProfesseur {
 public:
  virtual ~TParametresRessourcesProfesseur() = default;
  // The service quota of a new teacher; no failure.
  virtual TypeDuree GetQuotiteProfesseurParDefaut() const = 0;
};

class TXiProfesseur : public TAvecArticleVide<TXiProfesseur_Base> {
  NV_CLASSE(TXiProfesseur, TXiProfesseur_Base)
  using TPolitiques = TAvecArticleVide<TXiProfesseur_Base>;

 public:
  // AParametresRessources may be nil (a default quota of 0 then).
  TXiProfesseur(TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationProfesseur* ATableAutorisationProfesseur,
                TXiCivilite* ATableCivilite, TXiContraintesProfesseur* ATableContraintesProfesseur,
                TXiCoordonnees* ATableCoordonnees, TXiDiscipline* ATableDiscipline,
                TXiEtablissement* ATableEtablissement, TXiFonctionProf* ATableFonctionProf, TXiGrade* ATableGrade,
                TXiInspecteurPedagogique* ATableInspecteurPedagogique, TXiMatiere* ATableMatiere,
                TXiModaliteAffectation* ATableModaliteAffectation, TXiModaliteService* ATableModaliteService,
                TXiNatureSupport* ATableNatureSupport, TXiStatut* ATableStatut,
                const TParametresRessourcesProfesseur* AParametresRessources)
      : TPolitiques(ATableAuthentifiant, ATableAutorisationProfesseur, ATableCivilite, ATableContraintesProfesseur,
                    ATableCoordonnees, ATableDiscipline, ATableEtablissement, ATableFonctionProf, ATableGrade,
                    ATableInspecteurPedagogique, ATableMatiere, ATableModaliteAffectation, ATableModaliteService,
                    ATableNatureSupport, ATableStatut),
        FParametresRessources(AParametresRessources) {}

  // Emptied record, then: one occurrence, the default service quota, one hour of maximum service hours,
  // the definitive status, the empty subject, the first predefined rights profile, a main support and
  // general information received (each reserved number 0 while its table has not recorded it).
  void InitialiserArticle(TypeProfesseur& AArticle) override;

  // False for the two reserved teachers (for 0 while a reserved number is unknown), True otherwise,
  // a number without article included.
  bool EstModifiable(uint32_t ANumero) override {
    return ANumero != FNumeroProfesseurNonDesigne && TPolitiques::EstModifiable(ANumero);
  }
  bool EstSupprimable(uint32_t ANumero) override {
    return ANumero != FNumeroProfesseurNonDesigne && TPolitiques::EstSupprimable(ANumero);
  }
  bool EstUnProfReel(uint32_t ANumero) const {
    return ANumero != FNumeroArticleVide && ANumero != FNumeroProfesseurNonDesigne;
  }
  // True when the article stands for more than one teacher; False for a number without article.
  bool EstUnGroupeDeProfs(uint32_t ANumero) const;

  // The teacher's address record, or the address table's defaults when it has none (or none that
  // exists). EExceptionArticleInexistant for a number without teacher.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero);
  // Without AAuxAccentsPre: the names cut to their capacities, searched on the unique name index.
  // With it: accents aside, the given names compared whole and untrimmed with the stored ones of the
  // first article at the search position (recherche_sans_accents.h). 0 when none.
  uint32_t TrouverNumeroDeNomEtPrenom(const std::string& ANom, const std::string& APrenom, bool AAuxAccentsPre);
  // False and 0 for a number without article.
  bool LeProfesseurNumeroEstUnRemplacantPotentiel(uint32_t ANumeroProfesseur) const;
  uint32_t NumeroMatierePrefDeProfesseurNumero(uint32_t ANumeroProfesseur) const;

  uint32_t NumeroProfesseurNonDesigne() const { return FNumeroProfesseurNonDesigne; }
  void SetNumeroProfesseurNonDesigne(uint32_t ANumero) {
    AvantChangementEtatPropre();
    FNumeroProfesseurNonDesigne = ANumero;
  }

  void Vider() override {
    TPolitiques::Vider();
    FNumeroProfesseurNonDesigne = 0;
  }

  // The name of the teacher not designated yet.
  static std::string NomProfesseurNonDesigne();

  const TParametresRessourcesProfesseur* FParametresRessources;
  uint32_t FNumeroProfesseurNonDesigne = 0;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override {
    TPolitiques::SauverEtatPropre(ARestaurations);
    auto* table = const_cast<TXiProfesseur*>(this);
    ARestaurations.push_back(
        [table, numero = FNumeroProfesseurNonDesigne] { table->FNumeroProfesseurNonDesigne = numero; });
  }
};

}  // namespace nv
