// The records of the STS-Web exchange: `TArticleImportExport`, the contract the reader, the writer and
// the transfers call on every record of the engine's tables, and its 29 article classes, one per record
// kind (`TypeArticle`) but the root.
//
// Each class declares its fields here; everything else about it — the reading conversion of each field
// (text, trimmed text, integer, real, Boolean, date, decimal hours, or the number of the record of another
// kind whose key the text is), the text written for each field, the tags of each schema with their
// attribute and obligatory flags, its indexes (the first its default one), its key, its parent field, its
// defaults and the default tests of its optional tags — is one row of the table of classes in
// articles_import_export.cpp, which the contract's operations read.
//
// A reference read is resolved through the engine (`TImportExport::GetNumeroArticle`): 2147483647 and a
// warning, or an error for a part of the key, when none; a reference written is the referenced record's
// key (`TImportExport::GetClePrimaireArticle`). An unknown field number gives the error
// "<class>.Convertir : Champ inconnu !" (".GetValeurAttribut : Champ Inconnu !",
// ".EstValeurParDefautParNumeroChamp : Champ inconnu !"). A record read inside another record's element
// takes that record's number in its parent field ("%s - Impossible de lier au parent" without one).
//
// The parent and the engine are set by whoever hands a record to an operation; a transient copy's object
// may be reused for another record once given back, so a caller clears the parent it set before.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/erreur_statut.h"
#include "exchange/gep/articles_sts.h"
#include "exchange/objectdb/article.h"

namespace nv {

inline constexpr const char* MsgSTSImpossibleLierParent = "%s - Impossible de lier au parent";
inline constexpr const char* MsgSTSWarningTransfertGEP = "%s - Erreur lors du transfert vers PointeurGEP - %s";

namespace sts {
class TImportExport;
}
class TListeAssociationsIDChampNomBalise;
class TTableImportExport;

class TArticleImportExport : public TArticle {
  NV_ARTICLE(TArticleImportExport, TArticle)
 public:
  // The inherited indexes, then those of the class's row; their numbers kept for the class.
  static void DeclarerIndexParDefaut(TTable& ATable);
  // The row's tags for the schema and processing kind of the list.
  static void InitialiserLesAssociationsPourLaTable(TypeClasseArticle AClasse,
                                                    TListeAssociationsIDChampNomBalise& AAssociations);
  // The number the tables give the row's index of that rank (0 the default index); AucunArticle when none.
  static int32_t NumeroIndex(TypeClasseArticle AClasse, int32_t ARang);

  // The row's defaults after the inherited ones; no parent nor engine.
  void InitialiserDefaut() override;

  // The transfers into the timetable base belong to the import; nothing here.
  virtual IPtr<IErreurStatut> TransfererVersPointeurGEP() { return nullptr; }
  virtual IPtr<IErreurStatut> TransfererPourReImport() { return nullptr; }
  virtual IPtr<IErreurStatut> Convertir(int32_t AID_Champ, const std::string& AValeur);
  virtual IPtr<IErreurStatut> GetValeurAttribut(int32_t AID_Champ, std::string& AValeur);
  virtual std::string GetClePrimaire();
  // AucunArticle: the class has no key search.
  virtual void InitialiserClePrimaire(const std::string& AValeur, int32_t& AIndexClePrimaire);
  virtual IPtr<IErreurStatut> LierArticleASonParent();
  virtual IPtr<IErreurStatut> TraitementApresLecture() { return nullptr; }
  // The export filter (filtres_export_sts.cpp): every record but the individuals and the teachers of a
  // service, which are filtered by their kind and function.
  virtual bool QueryAvantExport(IPtr<IErreurStatut>& AErreur);
  virtual bool EstValeurParDefautParNumeroChamp(int32_t ANumChamp, IPtr<IErreurStatut>& AErreur);

  TArticleImportExport* ArticleParent() const { return FArticleParent; }
  void SetArticleParent(TArticleImportExport* AValeur) { FArticleParent = AValeur; }
  sts::TImportExport* ImportExport() const { return FImportExport; }
  void SetImportExport(sts::TImportExport* AValeur) { FImportExport = AValeur; }

  // The engine's table of that kind; nullptr without engine or table.
  TTableImportExport* GetTableDeTypeArticle(TypeArticle AArticleType) const;
  bool Translater(TypeArticle AArticleType, uint32_t AAncienNumero, uint32_t& ANouveauNumero) const;
  // {TS_WARNING, TS_TRACEDEBUG} "<class> - Erreur lors du transfert vers PointeurGEP - <debug trace>".
  IPtr<IErreurStatut> CreateWarningTransfertGEP();

 protected:
  IPtr<IErreurStatut> ErreurChamp(const char* AOperation, const char* ATexte);

 private:
  TArticleImportExport* FArticleParent = nullptr;  // while a file is read, not owned
  sts::TImportExport* FImportExport = nullptr;     // not owned
};

#define NV_ARTICLE_STS(Classe, ...)                       \
  class Classe : public TArticleImportExport {            \
    NV_ARTICLE(Classe, TArticleImportExport, __VA_ARGS__) \
  };
// A record the import hands to the current base (transfert_*_sts.h).
#define NV_ARTICLE_STS_TRANSFERT(Classe, ...)                 \
  class Classe : public TArticleImportExport {                \
    NV_ARTICLE(Classe, TArticleImportExport, __VA_ARGS__)     \
   public:                                                    \
    IPtr<IErreurStatut> TransfererVersPointeurGEP() override; \
  };

class TArticleUAJ : public TArticleImportExport {
  NV_ARTICLE(TArticleUAJ, TArticleImportExport, (0, Code, String), (1, Sigle, String), (2, DenomPrinc, String),
             (3, DenomCompl, String), (4, CodeNature, String), (5, CodeCategorie, String),
             (6, MentionDistribution, String), (7, Adresse, String), (8, Commune, String), (9, CodePostal, String),
             (10, BoitePostale, String), (11, Cedex, String), (12, Telephone, String), (13, Statut, String),
             (14, EtablissementSensible, Boolean))
 public:
  IPtr<IErreurStatut> TransfererVersPointeurGEP() override;
  // The establishment of the base the run works on, chosen as soon as the record is read.
  IPtr<IErreurStatut> TraitementApresLecture() override;
};
NV_ARTICLE_STS_TRANSFERT(TArticleAcademie, (0, Code, String), (1, Libelle, String), (2, NumeroEtablissement, Cardinal))
NV_ARTICLE_STS_TRANSFERT(TArticleAnneeScolaire, (0, Annee, Cardinal), (1, DateDebut, DateTime), (2, DateFin, DateTime))
NV_ARTICLE_STS_TRANSFERT(TArticleTypeAHE, (0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String))
NV_ARTICLE_STS_TRANSFERT(TArticleCivilite, (0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String))
NV_ARTICLE_STS_TRANSFERT(TArticleMEFSTAT4, (0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String),
                         (3, IndemnitePP, Boolean))
NV_ARTICLE_STS_TRANSFERT(TArticleTauxPonderation, (0, Taux, Real), (1, CpgeBts, String))
NV_ARTICLE_STS_TRANSFERT(TArticleModCours, (0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String),
                         (3, CoEnseignement, Boolean))
NV_ARTICLE_STS_TRANSFERT(TArticleContrat, (0, Code, String), (1, CodeGestion, String), (2, LibelleCourt, String),
                         (3, LibelleLong, String))
NV_ARTICLE_STS_TRANSFERT(TArticleMatiere, (0, Code, String), (1, CodeGestion, String), (2, LibelleCourt, String),
                         (3, LibelleLong, String), (4, LibelleEdition, String))
NV_ARTICLE_STS_TRANSFERT(TArticleMEF, (0, Code, String), (1, Formation, String), (2, Specialite, String),
                         (3, LibelleLong, String), (4, LibelleEdition, String), (5, Mefstat11, String),
                         (6, NumeroMefstat4, Cardinal))
NV_ARTICLE_STS_TRANSFERT(TArticleProgramme, (0, NumeroMEF, Cardinal), (1, NumeroMatiere, Cardinal), (2, Horaire, Real))
class TArticleIndividu : public TArticleImportExport {
  NV_ARTICLE(TArticleIndividu, TArticleImportExport, (0, TypeRessource, String), (1, Id, Integer), (2, Sexe, String),
             (3, NumeroCivilite, Cardinal), (4, NomUsage, String), (5, NomPatronimique, String), (6, Prenom, String),
             (7, DateNaissance, DateTime), (8, NumeroGrade, Cardinal), (9, NumeroFonction, Cardinal))
 public:
  IPtr<IErreurStatut> TransfererVersPointeurGEP() override;
  IPtr<IErreurStatut> TransfererPourReImport() override;
  // The teacher-services import of this individual with the individuals table's options.
  IPtr<IErreurStatut> TransfererVS(uint8_t AOptionsImport);
  // Export: the additional hours of the establishment's national kinds the base's teacher ANumeroProfesseur
  // has, as records of this individual; the kinds not from the national data and the hours not above 0
  // left out with their warnings.
  IPtr<IErreurStatut> TransfererAREZYVVersSTSWEB(uint32_t ANumeroProfesseur);
};
NV_ARTICLE_STS(TArticleProfesseurPrincipal, (0, NumeroIndividu, Cardinal), (1, CodeStructure, String),
               (2, DateDebut, DateTime), (3, DateFin, DateTime))
class TArticleDisciplineProfesseur : public TArticleImportExport {
  NV_ARTICLE(TArticleDisciplineProfesseur, TArticleImportExport, (0, NumeroIndividu, Cardinal),
             (1, CodeDiscipline, String), (2, Heures, Duree), (3, Libelle, String))
 public:
  IPtr<IErreurStatut> TransfererVS();
};
class TArticleDivision : public TArticleImportExport {
  NV_ARTICLE(TArticleDivision, TArticleImportExport, (0, Code, String), (1, LibelleLong, String),
             (2, EffectifPrevu, Cardinal), (3, EffectifCalcule, Cardinal), (4, NumeroContrat, Cardinal),
             (5, Taux, Real))
 public:
  IPtr<IErreurStatut> TransfererVersPointeurGEP() override;
  IPtr<IErreurStatut> TransfererPourReImport() override;
};
class TArticleGroupe : public TArticleImportExport {
  NV_ARTICLE(TArticleGroupe, TArticleImportExport, (0, Code, String), (1, LibelleLong, String),
             (2, EffectifPrevu, Cardinal), (3, EffectifCalcule, Cardinal), (4, EffectifMax, Cardinal),
             (5, NumeroContrat, Cardinal))
 public:
  IPtr<IErreurStatut> TransfererVersPointeurGEP() override;
  IPtr<IErreurStatut> TransfererPourReImport() override;
  // Export: one membership per class of the export establishment that the timetable group ANumeroGroupe
  // takes (directly or through a part), with the size of that class or part, added up per class.
  IPtr<IErreurStatut> TransfererDivisionAppartenanceZYVVersSTSWEB(uint32_t ANumeroGroupe);
};
NV_ARTICLE_STS_TRANSFERT(TArticleDivisionAppartenance, (0, NumeroDivision, Cardinal), (1, NumeroGroupe, Cardinal),
                         (2, EffectifPrevu, Cardinal), (3, EffectifCalcule, Cardinal))
NV_ARTICLE_STS_TRANSFERT(TArticleMEFAppartenance, (0, NumeroMEF, Cardinal), (1, NumeroStructure, Cardinal),
                         (2, EstGroupe, Boolean), (3, EffectifPrevu, Cardinal), (4, EffectifCalcule, Cardinal))
NV_ARTICLE_STS(TArticleCours, (0, NumeroEnseignant, Cardinal), (1, NumeroAlternance, Cardinal),
               (2, JourSemaine, Cardinal), (3, HeureDebut, String), (4, Duree, String),
               (5, CodeMatiereEtablissement, String), (6, CodeSalle, String))
NV_ARTICLE_STS(TArticleHoraire, (0, Jour, Cardinal), (1, DebutCours, String), (2, FinCours, String))
NV_ARTICLE_STS(TArticleSemaine, (0, NumeroAlternance, Cardinal), (1, DateDebut, DateTime))
NV_ARTICLE_STS(TArticleARE, (0, NumeroIndividu, Cardinal), (1, NumeroAHE, Cardinal), (2, Heures, Duree))
NV_ARTICLE_STS(TArticleIndemnite, (0, NumeroIndividu, Cardinal), (1, NumeroStructure, Cardinal),
               (2, NumeroMEFStat4, Cardinal))
NV_ARTICLE_STS(TArticleFonction, (0, Code, String))
NV_ARTICLE_STS(TArticleGrade, (0, Code, String))
NV_ARTICLE_STS(TArticleAlternance, (0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String))
#undef NV_ARTICLE_STS
#undef NV_ARTICLE_STS_TRANSFERT

// How a teacher's weighting was obtained, kept in field 5 of a teacher record.
enum class TypeFlagPonderation : uint8_t { fpAucune, fpConstante, fpCalculee, fpAlteree };

class TArticleEnseignant : public TArticleImportExport {
  NV_ARTICLE(TArticleEnseignant, TArticleImportExport, (0, NumeroService, Cardinal), (1, TypeRessource, String),
             (2, NumeroIndividu, Cardinal), (3, HeuresAgent, Duree), (4, TauxPonderation, Real),
             (5, Card_FalgPond, Cardinal))
 public:
  TypeFlagPonderation GetFlagPonderation() const { return static_cast<TypeFlagPonderation>(GetCard_FalgPond()); }
  void SetFlagPonderation(TypeFlagPonderation AValeur) { SetCard_FalgPond(static_cast<uint32_t>(AValeur)); }
  // The course records of this teacher, appended; false when the engine has no courses' table.
  bool GetCoursRattaches(std::vector<TypeNumeroArticle>& AListeCours);
};

class TArticleService : public TArticleImportExport {
  NV_ARTICLE(TArticleService, TArticleImportExport, (0, NumeroMatiere, Cardinal), (1, NumeroModCours, Cardinal),
             (2, NumeroStructure, Cardinal), (3, EstGroupe, Boolean), (4, Heure, Duree), (5, CoEnseignement, Boolean),
             (6, CodeMatiere, String), (7, CodeModCours, String))
 public:
  IPtr<IErreurStatut> TransfererVersPointeurGEP() override;
  // The teacher records of this service, appended; false when the engine has no teachers' table.
  bool GetEnseignants(std::vector<TypeNumeroArticle>& AListeEnseignants);
};

// The article class of each record kind; nullptr for `AR_AUCUN`.
TypeClasseArticle ClasseArticleDeType(TypeArticle AType);

}  // namespace nv
