// A small exchange base of the reader's and the frame's tests: classes holding pupils, a one-row
// parameter element, a table the base does not open, one file kind with its root "RACINE", and a base
// whose choices (files, user data, new base) the test sets, recording the frame's calls.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "exchange/national/base_db_xml.h"
#include "exchange/national/conversion_db_xml.h"

namespace nv::test {

// Field 1 Code "CODE", 2 Libelle "LIBELLE", 3 Effectif "EFFECTIF" (cardinal); nested table "ELEVES".
class TClasseXMLEssai : public TArticleDbXML {
  NV_ARTICLE(TClasseXMLEssai, TArticleDbXML, (1, Code, String), (2, Libelle, String), (3, Effectif, Cardinal))
 public:
  static void DeclarerIndexParDefaut(TTable& ATable);
  void InitialisationAssociationCleBase2emeNiveau(TDbXMLReader& AReader) override;
  void InitialiserLesAssociationsPourLaTable(TDbXMLReader& AReader) override;
  IPtr<IErreurStatut> Convertir(int32_t AID_Champ, const std::string& AValeur) override;
  void InitialiserClePrimaire(const std::string& AValeur, int32_t& AIndex) override;
  std::string GetClePrimaire() override { return GetCode(); }
};

// Field 1 Nom "NOM", 2 NumeroClasse (the enclosing class's number, set at creation).
class TEleveXMLEssai : public TArticleDbXML {
  NV_ARTICLE(TEleveXMLEssai, TArticleDbXML, (1, Nom, String), (2, NumeroClasse, Cardinal))
 public:
  void InitialisationAssociationCleBase2emeNiveau(TDbXMLReader& AReader) override;
  void InitialiserLesAssociationsPourLaTable(TDbXMLReader& AReader) override;
  IPtr<IErreurStatut> Convertir(int32_t AID_Champ, const std::string& AValeur) override;
  IPtr<IErreurStatut> LierArticleASonParent() override;
};

// The element "PARAM" is at once its table and its article: field 1 Valeur "VALEUR", 2 Racine (the root).
class TParamXMLEssai : public TArticleDbXML {
  NV_ARTICLE(TParamXMLEssai, TArticleDbXML, (1, Valeur, String), (2, Racine, String))
 public:
  void InitialiserLesAssociationsPourLaTable(TDbXMLReader& AReader) override;
  IPtr<IErreurStatut> Convertir(int32_t AID_Champ, const std::string& AValeur) override;
  void InitNoeudRacine(const std::string& ANoeudRacine) override { SetRacine(ANoeudRacine); }
};

// A class whose table the base never opens.
class TAbsentXMLEssai : public TArticleDbXML {
  NV_ARTICLE(TAbsentXMLEssai, TArticleDbXML, (1, Code, String))
};

// Root "RACINE", container "DONNEES", tables "CLASSES", "PARAM" (table-article), "ABSENTS".
class TFichierXMLEssai : public TFichierXML {
  NV_CLASSE(TFichierXMLEssai, TFichierXML)
 public:
  TFichierXMLEssai() { FNoeudRacine = "RACINE"; }
  void InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) override;
};

class TBaseXMLEssai : public TBaseDbXML {
  NV_SERIALIZABLE(TBaseXMLEssai, TBaseDbXML)
 public:
  // The files of the import, one descriptor each (FAImporter true unless listed in FNonImportes).
  std::vector<std::string> FChemins;
  std::vector<size_t> FNonImportes;
  bool FChoixFichiers = true;
  bool FDonneesUtilisateur = true;
  bool FNouvelleBase = true;
  std::string FCheminMemorise = "initial";
  std::vector<std::string> FAppels;
  // Statuses answered by the tables' Traiter, by class name; PostTraitement records its call.
  std::vector<std::pair<std::string, IPtr<IErreurStatut>>> FStatutsTables;

  void DeclarerLesFichiers(std::vector<TypeClasseFichierXML>& AListe) override;
  void DeclarerLesTables(std::vector<TDefinitionTable>& AListe) override;
  std::string LireCheminMemorise() override { return FCheminMemorise; }
  void EcrireCheminMemorise(const std::string& AChemin) override {
    FAppels.push_back("EcrireCheminMemorise");
    FCheminMemorise = AChemin;
  }
  void ApresChargementFichiers() override { FAppels.push_back("ApresChargementFichiers"); }
  bool ChoisirLesFichiers(std::vector<UniqueObjet<TFichierXML>>& AListe, const std::string&) override;
  bool CreerLaNouvelleBase() override { return FNouvelleBase; }
  bool ChoisirDonneesUtilisateur() override { return FDonneesUtilisateur; }
  IPtr<IErreurStatut> ConstruireBase() override {
    FAppels.push_back("ConstruireBase");
    return nullptr;
  }
  IPtr<IErreurStatut> PostTraitement() override {
    FAppels.push_back("PostTraitement");
    return nullptr;
  }
};

// A table whose Traiter answers the status the base holds for its class and records its call.
class TTableXMLEssai : public TTableDbXML {
  NV_CLASSE(TTableXMLEssai, TTableDbXML)
 public:
  using TTableDbXML::TTableDbXML;
  IPtr<IErreurStatut> Traiter(TBaseDbXML* ABase) override;
};

// The trace lines of a base, collected from its tracer (no line numbers, no dates).
struct TTraceEssai {
  std::vector<std::string> Lignes;
  explicit TTraceEssai(TBaseDbXML& ABase);
};

// A file of the test's own, removed with it.
struct TFichierEssaiXML {
  std::string Chemin;
  explicit TFichierEssaiXML(const std::string& AContenu, const std::string& ASuffixe = ".xml");
  ~TFichierEssaiXML();
};

}  // namespace nv::test
