// The SCONET/BEE exchange base: the seven BEE files (root, schema, first-level elements, whether each
// takes part in the same-establishment check and whether its pre-read looks for addresses), the 41
// tables in the order they are created and walked (articles_bee.h), the check that the files concern one
// establishment, the pre-read of one file, the table walk that hands each article to its product-side
// treatment, the remembered folder and the temporary folders of unzipped files.
//
// The same-establishment check (`PreTraitement`): the PARAMETRES article of every file read whose kind
// takes part gives its UAJ; the first is the reference, compared exactly (case and spaces count) with the
// others: a difference is the error "Tous les fichiers ne concernent pas le même établissement !". The
// geography and establishments files never take part.
//
// The pre-read (`InformationsFichier`): the root, the UAJ and the export date of the PARAMETRES, and for
// the responsibles' file whether an ADRESSE element holds text; it stops at the export date (at the
// first address for the responsibles, or at the end), and at once for a root outside the list.
//
// Temporary folders: the folders registered with `AjouterRepertoireTemporaire` are deleted with their
// content after the loading, also when it stops early (a missing file, a cancelled choice) and with the
// base; a registered path that is a symbolic link is left alone, and nothing but registered folders is
// deleted.
//
// Ownership: the product side creates and frees the base. Threads: main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/national/articles_bee.h"
#include "exchange/national/base_db_xml.h"

namespace nv {

inline constexpr const char* MsgEtablissementsDifferents =
    "Tous les fichiers ne concernent pas le même établissement !";
inline constexpr const char* ValeurSessionImportSconet = "Import Sconet";

class TFichierXMLSconet : public TFichierXML {
  NV_CLASSE(TFichierXMLSconet, TFichierXML)
 public:
  bool FTestCoherence = false;
  bool FTestPresenceAdresse = false;
  TDateTime FDateExport = 0;
  std::string FUAJ;
  // The path the user chose: the ZIP archive an XML file was unzipped from, else the file itself.
  std::string FCheminZIP;

  // The folder of FCheminZIP.
  std::string CheminAMemoriser() override;

 protected:
  // The root, the container, the PARAMETRES and the file's tables.
  void DeclarerPremierNiveau(TDbXMLReader& AReader,
                             const std::vector<std::tuple<const char*, TypeNoeud, TypeClasseArticle>>& ATables);
};

#define NV_FICHIER_SCONET(Classe)                                                   \
  class Classe : public TFichierXMLSconet {                                         \
    NV_CLASSE(Classe, TFichierXMLSconet)                                            \
   public:                                                                          \
    Classe();                                                                       \
    void InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) override; \
  };
NV_FICHIER_SCONET(TFichierXMLSconetGeographie)
NV_FICHIER_SCONET(TFichierXMLSconetEtablissement)
NV_FICHIER_SCONET(TFichierXMLSconetCommun)
NV_FICHIER_SCONET(TFichierXMLSconetNomenclature)
NV_FICHIER_SCONET(TFichierXMLSconetStructures)
NV_FICHIER_SCONET(TFichierXMLSconetEleve)
NV_FICHIER_SCONET(TFichierXMLSconetResponsable)
#undef NV_FICHIER_SCONET

struct TInfosFichierSconet {
  std::string Racine;
  std::string UAJ;
  TDateTime DateExport = 0;
  bool PresenceAdresse = false;
};

// The content handler of the pre-read.
class TTrouveInfosSconet : public TTraitementSax {
  NV_CLASSE(TTrouveInfosSconet, TTraitementSax)
 public:
  TTrouveInfosSconet(TLecteurSAX* ALecteur, const std::vector<UniqueObjet<TFichierXML>>* AListeFichiers)
      : FLecteur(ALecteur), FListeFichiers(AListeFichiers) {}
  void startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) override;
  void characters(std::string_view ATexte) override;

  std::string FCurrentNode;
  std::string FNoeudRacine;
  TDateTime FDateExport = 0;
  std::string FUAJ;
  bool FTestPresenceAdresse = false;
  bool FPresenceAdresse = false;

 private:
  TLecteurSAX* FLecteur;                                        // not owned
  const std::vector<UniqueObjet<TFichierXML>>* FListeFichiers;  // not owned
};

class TTableDbXMLSconet : public TTableDbXML {
  NV_CLASSE(TTableDbXMLSconet, TTableDbXML)
 public:
  using TTableDbXML::TTableDbXML;
  IPtr<IErreurStatut> PreTraitement(TBaseDbXML*) override { return nullptr; }
  // Each article's Traiter along GetIndexTable; warnings traced, the first error ends the walk; one summary
  // warning when a warning was not shown to the user; a cancellation of PostTraitement replaces the result.
  IPtr<IErreurStatut> Traiter(TBaseDbXML* ABase) override;
  IPtr<IErreurStatut> PostTraitement(TBaseDbXML*) override { return nullptr; }
  // The index of the walk: 0 (creation order); an index above 0 is deleted after the walk.
  virtual int32_t GetIndexTable() { return 0; }
  // One article's treatment in the walk: its own `Traiter`, unless the product side hands it elsewhere.
  virtual IPtr<IErreurStatut> TraiterArticle(TArticleDbXMLSconet& AArticle) { return AArticle.Traiter(); }
};

class TBaseDbXMLSconet : public TBaseDbXML {
  NV_SERIALIZABLE(TBaseDbXMLSconet, TBaseDbXML)
 public:
  TBaseDbXMLSconet() = default;
  ~TBaseDbXMLSconet() override;

  std::string FNumeroRNE;
  std::unique_ptr<std::vector<std::string>> FListeRepertoireZIP;

  void DeclarerLesFichiers(std::vector<TypeClasseFichierXML>& AListe) override;
  void DeclarerLesTables(std::vector<TDefinitionTable>& AListe) override;
  std::string LireCheminMemorise() override;
  void EcrireCheminMemorise(const std::string& AChemin) override;
  // Deletes the temporary folders.
  void ApresChargementFichiers() override;
  // The same-establishment check.
  IPtr<IErreurStatut> PreTraitement() override;
  // The inherited loading; the temporary folders deleted also when it stopped early.
  IPtr<IErreurStatut> ChargerFichiers(bool& AAnnulation) override;

  bool LeFichierDeTypeEstImporte(const TClasse& AClasse);
  void AjouterRepertoireTemporaire(const std::string& ARepertoire);
  // False, with the reader factory's message, only without a SAX reader.
  static bool InformationsFichier(const std::string& AFile, const std::vector<UniqueObjet<TFichierXML>>& AListeFichiers,
                                  TLecteurSAX* AReader, std::string& AMessageErreur,
                                  TInfosFichierSconet& AInfosFichier);

 private:
  void SupprimerRepertoiresTemporaires();
};

}  // namespace nv
