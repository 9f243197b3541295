// The tables of the STS-Web exchange: `TTableImportExport`, one table of the engine per record kind,
// with its translation of numbers (old number -> new number, recorded by the transfers) and the
// operations the engine calls on every table of a run; its 29 subclasses in the engine's order, the schemas
// each belongs to (`ClassesTablesImportExport`), the look-ups of a record's children that the writer puts
// under it, and the pre-treatment of a teacher's discipline hours.
//
// The transfer of an imported table walks it in number order, each record's transfer given the engine:
// a warning is traced and the walk goes on, an error ends it and is the table's result; a warning not
// shown to the user gives the summary warning "TableImporExportWarningTransfertVersZYV" at the end.
//
// The fillers of an export (remplissage_export_sts.cpp) read the current base, create one record per
// product record taken and record the translation product number -> record number; the nomenclatures'
// fillers never stop and give the status of their last record, the others stop at the first error.
//
// The tables belong to no base; the engine owns them. Threads: main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "exchange/national/articles_import_export.h"
#include "exchange/objectdb/liste_articles.h"
#include "exchange/objectdb/table.h"

namespace nv {

namespace sts {
class TImportExport;
}
class TXi;

class TTableImportExport : public TTable {
  NV_CLASSE(TTableImportExport, TTable)
 public:
  // Index 0 and the article class's indexes, no base, no translation yet.
  TTableImportExport(TypeClasseArticle AArticle, TypeArticle ATypeArticle);
  ~TTableImportExport() override;

  TypeArticle TypeArticle_() const { return FTypeArticle; }
  TypeClasseArticle ClasseArticleImportExport() const { return ClasseArticle(); }
  int32_t NbArticlesCrees() const { return FNbArticlesCree; }

  // A second call for the same old number replaces the value.
  void AddTranslation(uint32_t AAncienNumero, uint32_t ANouveauNumero);
  // False, ANouveauNumero untouched, before any translation; else the recorded value (0 when none) and
  // whether it is not 0.
  bool Translater(uint32_t AAncienNumero, uint32_t& ANouveauNumero) const;
  // With a product table to count: the articles it gained since the count kept before the transfer.
  void CompteArticlesZYVCrees();
  // The steps the export's wait window counts: twice the classes, the groups, courses, teachers,
  // subjects, teachers' functions, kinds of additional hours, modalities and alternations of the current
  // base (their records, the empty record of a table left out), plus 7; 7 without a current base.
  static uint32_t NombreTotalDonneesZYVATransferer();

  // The current base's table whose articles an import counts; nullptr for most tables and without a
  // current base.
  virtual TXi* InitPointeurXi() { return nullptr; }
  virtual IPtr<IErreurStatut> PreTraitementTransfertVersPointeurGEP(sts::TImportExport*) { return nullptr; }
  virtual IPtr<IErreurStatut> TransfererVersPointeurGEP(sts::TImportExport* AImportExport);
  virtual IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport*) { return nullptr; }
  virtual IPtr<IErreurStatut> PostTraitement(sts::TImportExport*) { return nullptr; }
  // The records whose parent is AArticle, appended to AListe; false for a table without children.
  virtual bool GetListeArticleParNumeroParent(TArticleImportExport*, std::vector<TypeNumeroArticle>&) { return false; }

 protected:
  // The children walk: a copy of the class with the key fields AInitialiser sets, positioned on the
  // index of rank ARangIndex, every record met while AContinuer holds (at most AMaximum).
  template <class FInit, class FCont>
  bool ListerEnfants(int32_t ARangIndex, FInit AInitialiser, FCont AContinuer, std::vector<TypeNumeroArticle>& AListe,
                     size_t AMaximum = SIZE_MAX);

 private:
  TypeArticle FTypeArticle;
  std::unique_ptr<std::unordered_map<uint32_t, uint32_t>> FTranslation;
  TXi* FPointeurXi = nullptr;  // not owned
  int32_t FNbArticlesCree = 0;
};

using TypeClasseTableImportExport = TTableImportExport* (*)();

#define NV_TABLE_STS(Classe, Article, Type)                            \
  class Classe : public TTableImportExport {                           \
    NV_CLASSE(Classe, TTableImportExport)                              \
   public:                                                             \
    Classe() : TTableImportExport(&Article::ClasseStatique(), Type) {} \
    NV_TABLE_STS_SUITE
#define NV_TABLE_STS_SUITE }

NV_TABLE_STS(TTableImportExportAcademie, TArticleAcademie, TypeArticle::AR_ACADEMIE);
NV_TABLE_STS(TTableImportExportCivilite, TArticleCivilite, TypeArticle::AR_CIVILITE);
NV_TABLE_STS(TTableImportExportGrade, TArticleGrade, TypeArticle::AR_GRADE);
NV_TABLE_STS(TTableImportExportProgramme, TArticleProgramme, TypeArticle::AR_PROGRAMME);
NV_TABLE_STS(TTableImportExportProfesseurPrincipal, TArticleProfesseurPrincipal, TypeArticle::AR_PROF_PRINC);
NV_TABLE_STS(TTableImportExportMEFAppartenance, TArticleMEFAppartenance, TypeArticle::AR_MEF_APPARTENANCE);
#undef NV_TABLE_STS_SUITE
#define NV_TABLE_STS_SUITE                                                                               \
  IPtr<IErreurStatut> PreTraitementTransfertVersPointeurGEP(sts::TImportExport* AImportExport) override; \
  }
// Before an import's transfer, the flags of the current base's records that the import sets again are
// cleared through their services, a failure not reported: the AHE types' national flag when
// correspondences are established, every weighting's STS-Web flag.
NV_TABLE_STS(TTableImportExportTauxPonderation, TArticleTauxPonderation, TypeArticle::AR_TAUX_POND);
#undef NV_TABLE_STS_SUITE
#define NV_TABLE_STS_SUITE        \
  TXi* InitPointeurXi() override; \
  }
// The tables whose records an import counts in the current base: the establishments, subjects, MEFs and
// classes.
NV_TABLE_STS(TTableImportExportMEF, TArticleMEF, TypeArticle::AR_MEF);
#undef NV_TABLE_STS_SUITE
#define NV_TABLE_STS_SUITE                                                                       \
  TXi* InitPointeurXi() override;                                                                \
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override; \
  }
// And their export fillers (remplissage_export_sts_structures.cpp): the subjects an exported course
// teaches, by their national subject's matricule, one record per matricule; the export establishment's
// classes an exported course has, by their national division's name (a class without one stops the
// export but in the assistant's, which writes an empty code).
NV_TABLE_STS(TTableImportExportMatiere, TArticleMatiere, TypeArticle::AR_MATIERE);
NV_TABLE_STS(TTableImportExportDivision, TArticleDivision, TypeArticle::AR_DIVISION);
#undef NV_TABLE_STS_SUITE
#define NV_TABLE_STS_SUITE                                                                                    \
  bool GetListeArticleParNumeroParent(TArticleImportExport* AArticle, std::vector<TypeNumeroArticle>& AListe) \
      override;                                                                                               \
  }
// The tables whose records the writer puts under a parent.
NV_TABLE_STS(TTableImportExportCours, TArticleCours, TypeArticle::AR_COURS);
#undef NV_TABLE_STS_SUITE
#define NV_TABLE_STS_SUITE                                                                                    \
  bool GetListeArticleParNumeroParent(TArticleImportExport* AArticle, std::vector<TypeNumeroArticle>& AListe) \
      override;                                                                                               \
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override;              \
  }
// The weeks of each rhythm (by its base alternation's code, its weeks of its last frequency), dated by
// their Mondays.
NV_TABLE_STS(TTableImportExportSemaines, TArticleSemaine, TypeArticle::AR_SEMAINE);
#undef NV_TABLE_STS_SUITE
#define NV_TABLE_STS_SUITE                                                                       \
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override; \
  }
// The export fillers of the tables of one record and of the nomenclatures (remplissage_export_sts.cpp):
// the year of the school year's first date; the contracts but the empty one; every national MEF-STAT4;
// the GEP teachers' functions, one record per code; the course modalities by their national modality
// (that of "CG" for one without), one record per national code.
NV_TABLE_STS(TTableImportExportAnneeScolaire, TArticleAnneeScolaire, TypeArticle::AR_ANNEE_SCOLAIRE);
NV_TABLE_STS(TTableImportExportContrat, TArticleContrat, TypeArticle::AR_CONTRAT);
NV_TABLE_STS(TTableImportExportMEFStat4, TArticleMEFSTAT4, TypeArticle::AR_MEFSTAT4);
NV_TABLE_STS(TTableImportExportFonction, TArticleFonction, TypeArticle::AR_FONCTION);
NV_TABLE_STS(TTableImportExportModCours, TArticleModCours, TypeArticle::AR_MOD_COURS);
// The groups an exported course has, with a component: their STS-Web name (the national group's, else
// the one made free), the long label of a renamed one, size and contract, their classes; renamed in the
// base under the switch; in a private establishment, a group of classes of different contracts stops it.
NV_TABLE_STS(TTableImportExportGroupe, TArticleGroupe, TypeArticle::AR_GROUPE);
// The daily schedules: per working weekday not entirely free, its first and last times from the start
// and end labels ("0800", or "1200" when the morning is free, for a start without time; the start plus
// the places for an end without time).
NV_TABLE_STS(TTableImportExportHoraires, TArticleHoraire, TypeArticle::AR_HORAIRE);
#undef NV_TABLE_STS_SUITE
#undef NV_TABLE_STS

class TTableImportExportUAJ : public TTableImportExport {
  NV_CLASSE(TTableImportExportUAJ, TTableImportExport)
 public:
  TTableImportExportUAJ() : TTableImportExport(&TArticleUAJ::ClasseStatique(), TypeArticle::AR_UAJ) {}
  // The establishments of the current base.
  TXi* InitPointeurXi() override;
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override;
};

// Before an import's transfer, the AHE types' national flag is cleared when correspondences are
// established (see the weightings); the export writes the national types of the base with a code.
class TTableImportExportTypeAHE : public TTableImportExport {
  NV_CLASSE(TTableImportExportTypeAHE, TTableImportExport)
 public:
  TTableImportExportTypeAHE() : TTableImportExport(&TArticleTypeAHE::ClasseStatique(), TypeArticle::AR_TYPE_AHE) {}
  IPtr<IErreurStatut> PreTraitementTransfertVersPointeurGEP(sts::TImportExport* AImportExport) override;
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override;
};

// The week rhythms: the base's alternations of one frequency whose weeks meet that frequency's, their code
// as is; after an export's filling, their codes lose their apostrophes ("Q'1" is written "Q1").
class TTableImportExportAlternances : public TTableImportExport {
  NV_CLASSE(TTableImportExportAlternances, TTableImportExport)
 public:
  TTableImportExportAlternances()
      : TTableImportExport(&TArticleAlternance::ClasseStatique(), TypeArticle::AR_ALTERNANCE) {}
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override;
  IPtr<IErreurStatut> PostTraitement(sts::TImportExport* AImportExport) override;
};

// The additional hours of the individuals, made by the individuals' filler.
class TTableImportExportARE : public TTableImportExport {
  NV_CLASSE(TTableImportExportARE, TTableImportExport)
 public:
  TTableImportExportARE() : TTableImportExport(&TArticleARE::ClasseStatique(), TypeArticle::AR_ARE) {}
  bool GetListeArticleParNumeroParent(TArticleImportExport* AArticle, std::vector<TypeNumeroArticle>& AListe) override;
  IPtr<IErreurStatut> CreerARE(uint32_t ANumeroIndividu, uint32_t ANumeroTypeAHE, TypeDuree ADuree);
};

// The services (remplissage_export_sts_services.cpp): each normal course but a parent (with several
// establishments, of a class of the current one) that the diagnostics do not keep out, on the service of
// its structure (first group, else first class), subject and modality, its teachers with their hours,
// rates and placed courses; a co-teaching course of several subjects one service per teacher's subject.
// A course that cannot be exported is traced and left; the filler never stops.
class TTableImportExportService : public TTableImportExport {
  NV_CLASSE(TTableImportExportService, TTableImportExport)
 public:
  TTableImportExportService() : TTableImportExport(&TArticleService::ClasseStatique(), TypeArticle::AR_SERVICE) {}
  bool GetListeArticleParNumeroParent(TArticleImportExport* AArticle, std::vector<TypeNumeroArticle>& AListe) override;
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override;
  // The rate of a weighting of the current base (1 for the neutral one, which answers true); true when
  // it comes from STS-Web or an STS-Web weighting has its value.
  static bool GetTauxPonderation(uint32_t ANumeroPonderation, double& ATauxPonderation);
};

// The teachers of the services, and the rates of a teacher within a service whose courses carry
// different weightings: per teacher record, the hours met at each rate.
class TTableImportExportEnseignant : public TTableImportExport {
  NV_CLASSE(TTableImportExportEnseignant, TTableImportExport)
 public:
  TTableImportExportEnseignant()
      : TTableImportExport(&TArticleEnseignant::ClasseStatique(), TypeArticle::AR_ENSEIGNANT) {}
  bool GetListeArticleParNumeroParent(TArticleImportExport* AArticle, std::vector<TypeNumeroArticle>& AListe) override;
  // The rate of the teacher record once ADureeCours at ATauxPond is added: the rate as is while it is the
  // only one (fpConstante); else the average over the hours when it is 1 or an STS-Web rate (fpCalculee),
  // otherwise the rate of the most hours, a tie to the higher rate (fpAlteree).
  double GetTauxPonderation(TArticleImportExport* AArticleEnseignant, TypeDuree ADureeCours, double ATauxPond,
                            TypeFlagPonderation& ATauxcalcule);

 private:
  struct THeuresATaux {
    TypeDuree Duree;
    double Taux;
  };
  std::unordered_map<std::string, std::vector<THeuresATaux>> FMemServiceProfTauxPond;
};

// The principal teachers' allowances: after the filling, those beyond the limits (per class and per
// teacher: 2 in a sensitive zone, else 1) are deleted in table order, with their warnings.
class TTableImportExportINDEMNITE : public TTableImportExport {
  NV_CLASSE(TTableImportExportINDEMNITE, TTableImportExport)
 public:
  TTableImportExportINDEMNITE() : TTableImportExport(&TArticleIndemnite::ClasseStatique(), TypeArticle::AR_INDEMNITE) {}
  bool GetListeArticleParNumeroParent(TArticleImportExport* AArticle, std::vector<TypeNumeroArticle>& AListe) override;
  // Per exported class, its exported principal teachers, when a national MEF of its division has an
  // exported MEF-STAT4 that allows the allowance (remplissage_export_sts_services.cpp).
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override;
  IPtr<IErreurStatut> PostTraitement(sts::TImportExport* AImportExport) override;
};

// The classes of a group: one membership per group and division, the sizes added.
class TTableImportExportDivisionAppartenance : public TTableImportExport {
  NV_CLASSE(TTableImportExportDivisionAppartenance, TTableImportExport)
 public:
  TTableImportExportDivisionAppartenance()
      : TTableImportExport(&TArticleDivisionAppartenance::ClasseStatique(), TypeArticle::AR_DIVISION_APPARTENANCE) {}
  bool GetListeArticleParNumeroParent(TArticleImportExport* AArticle, std::vector<TypeNumeroArticle>& AListe) override;
  // Creates the membership with AEffectif, or adds AEffectif (when not 0) to the one there.
  IPtr<IErreurStatut> CreerOuModifierDivisionAppartenance(uint32_t ANumeroGroupe, uint32_t ANumeroDivision,
                                                          uint32_t AEffectif);
};

// The individuals: the choices of the teacher-services import.
class TTableImportExportIndividu : public TTableImportExport {
  NV_CLASSE(TTableImportExportIndividu, TTableImportExport)
 public:
  enum TypeOptionImport : uint8_t { TOI_MettreAJour = 1, TOI_ImporterNouveaux = 2 };
  TTableImportExportIndividu() : TTableImportExport(&TArticleIndividu::ClasseStatique(), TypeArticle::AR_INDIVIDU) {}
  // The teachers of the current base.
  TXi* InitPointeurXi() override;
  // The teachers an exported course has, each by its GEP teacher of the export establishment (one without
  // stops the export but in the assistant's), with its additional hours.
  IPtr<IErreurStatut> TransfererZYVVersTablesSTSWEB(sts::TImportExport* AImportExport) override;
  uint8_t OptionsImport() const { return FOptionsImport; }
  void SetOptionsImport(uint8_t AValeur) { FOptionsImport = AValeur; }

 private:
  uint8_t FOptionsImport = 0;
};

// A teacher's disciplines: before the transfer, the hours of a teacher of several disciplines all go to
// the largest (each of equal largest hours gets the total, every other -1 day).
class TTableImportExportDisciplineProfesseur : public TTableImportExport {
  NV_CLASSE(TTableImportExportDisciplineProfesseur, TTableImportExport)
 public:
  TTableImportExportDisciplineProfesseur()
      : TTableImportExport(&TArticleDisciplineProfesseur::ClasseStatique(), TypeArticle::AR_PROF_DISC) {}
  IPtr<IErreurStatut> PreTraitementTransfertVersPointeurGEP(sts::TImportExport* AImportExport) override;
  bool GetListeArticleParNumeroParent(TArticleImportExport* AArticle, std::vector<TypeNumeroArticle>& AListe) override;
};

// One row of the engine's order: the table's maker, its kind, whether it belongs to each schema.
struct TDefinitionTableImportExport {
  TTableImportExport* (*Fabrique)();
  TypeArticle Type;
  bool Import;
  bool Export;
};
// The 29 rows in the engine's order.
const std::vector<TDefinitionTableImportExport>& ClassesTablesImportExport();

}  // namespace nv
