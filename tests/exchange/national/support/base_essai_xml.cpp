// The small exchange base of the reader's and the frame's tests.
#include "exchange/national/support/base_essai_xml.h"

#include <algorithm>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace nv::test {

// Provides a miniature exchange schema, classes with nested pupils and a parameter record, so that
// the XML reader and the base around it can be tried without a real format. The file class names
// the nodes of the first level, each record class then names its own nodes and fields, and
// Convertir receives the values read. The base notes the calls it gets and can be told to refuse
// the files or fail a table. Two helpers complete it, one collecting the trace lines, the other
// keeping an XML file on disk for its own lifetime.
void TClasseXMLEssai::DeclarerIndexParDefaut(TTable& ATable) {
  TArticleDbXML::DeclarerIndexParDefaut(ATable);
  ATable.AjouterIndex("ClasseParCode", {{1, dtTriCroissant, 0}}, ruiSansRegle);
}

// ELEVES opens a table inside a CLASSE record, which is how a pupil comes to have a class as its
// parent.
void TClasseXMLEssai::InitialisationAssociationCleBase2emeNiveau(TDbXMLReader& AReader) {
  AReader.AssocierNomXMLTypeNoeud("CLASSE", TN_NoeudArticle);
  AReader.AssocierNomXMLTypeNoeud("ELEVES", TN_NoeudTable, &TEleveXMLEssai::ClasseStatique());
}

void TClasseXMLEssai::InitialiserLesAssociationsPourLaTable(TDbXMLReader& AReader) {
  AReader.SetNombreAssociationsIDChampXML(4);
  AReader.AssocierIdChampArticleAuChampXML(1, "CODE");
  AReader.AssocierIdChampArticleAuChampXML(2, "LIBELLE");
  AReader.AssocierIdChampArticleAuChampXML(3, "EFFECTIF");
}

IPtr<IErreurStatut> TClasseXMLEssai::Convertir(int32_t AID_Champ, const std::string& AValeur) {
  // The size is the one numeric field; the others are stored as read.
  if (AID_Champ == 3)
    SetEffectif(TConversionBaseDbXML::ConvertirEnEntier(AValeur));
  else
    SetChampString(AID_Champ, AValeur);
  return nullptr;
}

void TClasseXMLEssai::InitialiserClePrimaire(const std::string& AValeur, int32_t& AIndex) {
  // The key's value is also the class's code, so it is stored in the record at once.
  SetCode(AValeur);
  AIndex = 2;
}

void TEleveXMLEssai::InitialisationAssociationCleBase2emeNiveau(TDbXMLReader& AReader) {
  AReader.AssocierNomXMLTypeNoeud("ELEVE", TN_NoeudArticle);
}

void TEleveXMLEssai::InitialiserLesAssociationsPourLaTable(TDbXMLReader& AReader) {
  AReader.SetNombreAssociationsIDChampXML(3);
  AReader.AssocierIdChampArticleAuChampXML(1, "NOM");
}

IPtr<IErreurStatut> TEleveXMLEssai::Convertir(int32_t AID_Champ, const std::string& AValeur) {
  SetChampString(AID_Champ, AValeur);
  return nullptr;
}

IPtr<IErreurStatut> TEleveXMLEssai::LierArticleASonParent() {
  // The link is the parent's record number, so the class must have been given its number
  // beforehand. Without a parent the field is left alone.
  if (FArticleParent) SetNumeroClasse(static_cast<uint32_t>(FArticleParent->NumeroArticle()));
  return nullptr;
}

void TParamXMLEssai::InitialiserLesAssociationsPourLaTable(TDbXMLReader& AReader) {
  AReader.SetNombreAssociationsIDChampXML(3);
  AReader.AssocierIdChampArticleAuChampXML(1, "VALEUR");
}

IPtr<IErreurStatut> TParamXMLEssai::Convertir(int32_t AID_Champ, const std::string& AValeur) {
  SetChampString(AID_Champ, AValeur);
  return nullptr;
}

// Shows each kind of node once or more. ABSENTS refers to a class for which DeclarerLesTables adds
// no table, while PARAM is table and record in one.
void TFichierXMLEssai::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  AReader.AssocierNomXMLTypeNoeud("RACINE", TN_NoeudRacine);
  AReader.AssocierNomXMLTypeNoeud("DONNEES", TN_NoeudConteneur);
  AReader.AssocierNomXMLTypeNoeud("CLASSES", TN_NoeudTable, &TClasseXMLEssai::ClasseStatique());
  AReader.AssocierNomXMLTypeNoeud("PARAM", TN_NoeudTableArticle, &TParamXMLEssai::ClasseStatique());
  AReader.AssocierNomXMLTypeNoeud("ABSENTS", TN_NoeudTable, &TAbsentXMLEssai::ClasseStatique());
}

void TBaseXMLEssai::DeclarerLesFichiers(std::vector<TypeClasseFichierXML>& AListe) {
  // One file per path, so FChemins must be filled before the declaration takes place.
  for (size_t i = 0; i < FChemins.size(); ++i) AjouterFichier(AListe, ClasseFichierXML<TFichierXMLEssai>());
}

void TBaseXMLEssai::DeclarerLesTables(std::vector<TDefinitionTable>& AListe) {
  AjouterTable(AListe, &FabriqueTableDbXML<TTableXMLEssai>, &TClasseXMLEssai::ClasseStatique());
  AjouterTable(AListe, &FabriqueTableDbXML<TTableXMLEssai>, &TEleveXMLEssai::ClasseStatique());
  AjouterTable(AListe, &FabriqueTableDbXML<TTableXMLEssai>, &TParamXMLEssai::ClasseStatique());
}

// The call is noted even when the choice is refused, in which case no path is assigned.
bool TBaseXMLEssai::ChoisirLesFichiers(std::vector<UniqueObjet<TFichierXML>>& AListe, const std::string&) {
  FAppels.push_back("ChoisirLesFichiers");
  if (!FChoixFichiers) return false;
  for (size_t i = 0; i < AListe.size() && i < FChemins.size(); ++i) {
    AListe[i]->FChemin = FChemins[i];
    // FNonImportes holds positions, not paths: with {1} and two files, both receive their path but
    // only the first is to be imported.
    AListe[i]->FAImporter = std::find(FNonImportes.begin(), FNonImportes.end(), i) == FNonImportes.end();
  }
  return true;
}

IPtr<IErreurStatut> TTableXMLEssai::Traiter(TBaseDbXML* ABase) {
  // exact: the tests' tables belong to their test base.
  auto* base = static_cast<TBaseXMLEssai*>(ABase);
  base->FAppels.push_back(std::string("Traiter ") + ClasseArticle()->Nom);
  // The status is looked up by class name and the first match wins; a table not listed succeeds.
  for (const auto& [classe, statut] : base->FStatutsTables)
    if (classe == ClasseArticle()->Nom) return statut;
  return nullptr;
}

TTraceEssai::TTraceEssai(TBaseDbXML& ABase) {
  // Line numbers and times would differ between runs and prevent comparing the lines as text.
  ABase.FTraceur->SetAvecNumerosDeLigne(false);
  ABase.FTraceur->SetAvecDateEtHeure(false);
  // The callback keeps the address of this object, which must therefore stay in place as long as
  // the base can trace.
  ABase.FTraceur->SetOnTraceChangeEvent([this](TCustomTraceur*, const std::string& ALigne) {
    std::string ligne = ALigne;
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
    Lignes.push_back(ligne);
  });
}

TFichierEssaiXML::TFichierEssaiXML(const std::string& AContenu, const std::string& ASuffixe) {
  std::string modele = "/tmp/db_xml_essaiXXXXXX" + ASuffixe;
  // mkstemps replaces the six X in place and needs the suffix's length to find them, so modele
  // holds the real name afterwards.
  const int f = mkstemps(modele.data(), static_cast<int>(ASuffixe.size()));
  close(f);
  Chemin = modele;
  // The temporary stream is closed at the end of the statement, so the content is on file before a
  // reader opens it. Binary mode keeps the line ends as given.
  std::ofstream(Chemin, std::ios::binary) << AContenu;
}

TFichierEssaiXML::~TFichierEssaiXML() { std::remove(Chemin.c_str()); }

}  // namespace nv::test
