// The SCONET/BEE exchange base: its files and tables, the same-establishment check, the pre-read, the
// table walk and the temporary folders.
#include "exchange/national/base_sconet.h"

#include <filesystem>
#include <tuple>

#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "exchange/national/conversion_db_xml.h"

namespace nv {

namespace {

// The %s receives the name of the table's article class, filled in by TTableDbXMLSconet::Traiter
// when warnings of that table stayed out of the user's sight.
const TChaineRessource& GWarningTransfert =
    DeclarerChaineRessource("BaseDbXMLSconet", "TableImporExportWarningTransfertVersZYV",
                            "Des avertissements du transfert de la table %s n'ont pas été affichés.");

using TTablesFichier = std::vector<std::tuple<const char*, TypeNoeud, TypeClasseArticle>>;

// Turns an article class into the address of its class record, the form in which the first-level
// lists below name their tables.
template <class C>
TypeClasseArticle ClasseDe() {
  // ClasseStatique gives a reference to a static record, so the pointer can be kept in a
  // declaration without any ownership.
  return &C::ClasseStatique();
}

}  // namespace

// --- the files ----------------------------------------------------------------------------------------

std::string TFichierXMLSconet::CheminAMemoriser() {
  // The archive wins over the file: with FCheminZIP "/a/export.zip" and FChemin
  // "/tmp/x/eleves.xml" the folder remembered is "/a". Remembering the folder of FChemin instead
  // could point the next choice at a temporary folder that has since been deleted.
  return std::filesystem::path(FCheminZIP.empty() ? FChemin : FCheminZIP).parent_path().string();
}

// Common part of the seven descriptors: their own root, the two elements shared by all BEE files,
// then the tables of the file. FNoeudRacine must already be set, which the constructors do.
void TFichierXMLSconet::DeclarerPremierNiveau(TDbXMLReader& AReader, const TTablesFichier& ATables) {
  AReader.AssocierNomXMLTypeNoeud(FNoeudRacine, TN_NoeudRacine);
  AReader.AssocierNomXMLTypeNoeud("DONNEES", TN_NoeudConteneur);
  // Declared for every file and always to the same class, so one table gathers the parameters of
  // all the files read; PreTraitement relies on this to compare them with each other.
  AReader.AssocierNomXMLTypeNoeud("PARAMETRES", TN_NoeudTableArticle, ClasseDe<TArticleDbSconetBEEParametres>());
  for (const auto& [element, noeud, classe] : ATables) AReader.AssocierNomXMLTypeNoeud(element, noeud, classe);
}

// Coherence makes PreTraitement compare the file's establishment with that of the others; Adresse
// makes the pre-read go on past the export date to look for an address. The root must be spelled
// exactly as in the XML, because the pre-read compares it with regard to case.
#define NV_CONSTRUCTEUR_FICHIER(Classe, Racine, Schema, Coherence, Adresse) \
  Classe::Classe() {                                                        \
    FNoeudRacine = Racine;                                                  \
    FSchema = Schema;                                                       \
    FTestCoherence = Coherence;                                             \
    FTestPresenceAdresse = Adresse;                                         \
  }
// The geography and establishment files are left out of the establishment comparison, and only the
// guardians' file asks for the address search.
NV_CONSTRUCTEUR_FICHIER(TFichierXMLSconetGeographie, "BEE_GEOGRAPHIQUE", "BEE_Geographique.xsd", false, false)
NV_CONSTRUCTEUR_FICHIER(TFichierXMLSconetEtablissement, "BEE_ETABLISSEMENTS", "BEE_Etablissement.xsd", false, false)
NV_CONSTRUCTEUR_FICHIER(TFichierXMLSconetCommun, "BEE_COMMUN", "BEE_Commun.xsd", true, false)
NV_CONSTRUCTEUR_FICHIER(TFichierXMLSconetNomenclature, "BEE_NOMENCLATURES", "BEE_Nomenclature.xsd", true, false)
NV_CONSTRUCTEUR_FICHIER(TFichierXMLSconetStructures, "BEE_STRUCTURES", "BEE_Structure.xsd", true, false)
NV_CONSTRUCTEUR_FICHIER(TFichierXMLSconetEleve, "BEE_ELEVES", "BEE_Eleve.xsd", true, false)
NV_CONSTRUCTEUR_FICHIER(TFichierXMLSconetResponsable, "BEE_RESPONSABLES", "BEE_Responsable.xsd", true, true)
#undef NV_CONSTRUCTEUR_FICHIER

void TFichierXMLSconetGeographie::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  DeclarerPremierNiveau(AReader,
                        {{"PAYS_NATIONALITES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEGeoPaysNationalite>()},
                         {"DEPARTEMENTS", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEGeoDepartement>()},
                         {"COMMUNES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEGeoCommune>()}});
}

void TFichierXMLSconetEtablissement::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  DeclarerPremierNiveau(AReader,
                        {{"ACADEMIES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEEtabmtAcademie>()},
                         {"ETABLISSEMENTS", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEEtabmtEtablissement>()}});
}

// UAJ and ANNEE_SCOLAIRE are declared with the same node kind as PARAMETRES, unlike the two lists
// that follow them.
void TFichierXMLSconetCommun::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  DeclarerPremierNiveau(
      AReader, {{"UAJ", TN_NoeudTableArticle, ClasseDe<TArticleDbSconetBEECommunUAJ>()},
                {"ANNEE_SCOLAIRE", TN_NoeudTableArticle, ClasseDe<TArticleDbSconetBEECommunAnneeScolaire>()},
                {"PERIODES_PEDAGOGIQUES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEECommunPeriodePedagogique>()},
                {"CALENDRIERS_FERMETURES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEECommunCalendrierFermeture>()}});
}

void TFichierXMLSconetNomenclature::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  DeclarerPremierNiveau(
      AReader, {{"MEFS", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencMEF>()},
                {"MATIERES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencMatiere>()},
                {"PROGRAMMES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencProgramme>()},
                {"OPTIONS_OBLIGATOIRES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencOptionObligatoire>()},
                {"MODALITES_ELECTION", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencModaliteElection>()},
                {"REGIMES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencRegime>()},
                {"LIENS_PARENTE", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencLienParente>()},
                {"BOURSES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencBourse>()},
                {"PROFESSIONS", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencProfession>()},
                {"SITUATIONS_EMPLOI", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencSituationEmploi>()},
                {"PCS_SITUATIONS_EMPLOI", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencPCSSituation>()},
                {"PROVENANCES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencProvenance>()},
                {"MOTIFS_SORTIE", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencMotifSortie>()},
                {"STATUTS_ELEVE", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencStatutEleve>()},
                {"CONTRATS", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencContrat>()},
                {"TYPES_ETABLISSEMENT", TN_NoeudTable, ClasseDe<TArticleDbSconetBEENomencTypeEtablissement>()}});
}

void TFichierXMLSconetStructures::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  DeclarerPremierNiveau(
      AReader, {{"DIVISIONS", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEStructDivision>()},
                {"MEFS_APPARTENANCE", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEStructMEFAppartenace>()},
                {"GROUPES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEStructGroupe>()},
                {"DIVISIONS_APPARTENANCE", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEStructDivisionsAppartenance>()}});
}

// Element names are unique only within one file: BOURSES leads here to the pupils' grants, but to
// a nomenclature table in TFichierXMLSconetNomenclature. These associations must therefore not be
// merged across files.
void TFichierXMLSconetEleve::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  DeclarerPremierNiveau(AReader, {{"ELEVES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEEleveEleve>()},
                                  {"OPTIONS", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEEleveOption>()},
                                  {"STRUCTURES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEEleveStructuresEleve>()},
                                  {"BOURSES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEEleveBourse>()},
                                  {"ADRESSES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEEEleveAdresse>()}});
}

// ADRESSES is also an element of the pupils' file, where it leads to another article class.
void TFichierXMLSconetResponsable::InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) {
  DeclarerPremierNiveau(AReader, {{"PERSONNES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEERespPersonne>()},
                                  {"RESPONSABLES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEERespResponsableEleve>()},
                                  {"ADRESSES", TN_NoeudTable, ClasseDe<TArticleDbSconetBEERespAdresse>()}});
}

// --- the pre-read ---------------------------------------------------------------------------------------

void TTrouveInfosSconet::startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) {
  // Called first so that the depth tested below already counts this element: the root gives 1.
  TTraitementSax::startElement(ANomLocal, AAttributs);
  // Kept for characters(), which receives a text without the name of its element. A child element
  // replaces the name of its parent.
  FCurrentNode = ANomLocal;
  if (Profondeur() != 1) return;
  // Recorded before the search, so the caller learns the root even of a file that matches no
  // descriptor: for a root "AUTRE", Racine is "AUTRE" and the other fields keep their initial
  // values.
  FNoeudRacine = ANomLocal;
  const TFichierXMLSconet* trouve = nullptr;
  if (FListeFichiers)
    for (const auto& f : *FListeFichiers)
      if (f->FNoeudRacine == ANomLocal) {
        // varies: the descriptors of a BEE import are BEE files.
        trouve = ConversionDynamique<TFichierXMLSconet>(f.get());
        break;
      }
  // Reached without a list, without a matching root or with a descriptor that is not a BEE one.
  // Reading further would bring nothing, so the parse ends at the first element.
  if (!trouve) {
    FLecteur->Arreter();
    return;
  }
  // Copied while still on the root, before any text that depends on it: it decides whether
  // DATE_EXPORT ends the reading.
  FTestPresenceAdresse = trouve->FTestPresenceAdresse;
}

// Keeps the text of the few elements wanted and stops the reader as soon as the last of them is
// known, so that a large file is not read whole just to identify it.
void TTrouveInfosSconet::characters(std::string_view ATexte) {
  if (FCurrentNode.empty()) return;
  if (FCurrentNode == "UAJ") {
    FUAJ = std::string(ATexte);
  } else if (FCurrentNode == "DATE_EXPORT") {
    FDateExport = TConversionBaseDbXML::ConvertirEnDate(std::string(ATexte));
    // Without an address to look for, the export date is the last thing wanted. This counts on UAJ
    // coming before DATE_EXPORT in the file.
    if (!FTestPresenceAdresse) FLecteur->Arreter();
  } else if (FTestPresenceAdresse && FCurrentNode == "ADRESSE") {
    // One address is enough to answer. When there is none, nothing stops the reader and the file
    // is read to its end.
    FPresenceAdresse = true;
    FLecteur->Arreter();
  }
  // Text that comes after a closing tag, such as the indentation before the next element, must not
  // be taken for the value of the element just read.
  FCurrentNode.clear();
}

// Pre-reads one file to identify it. False means only that no reader could be had, with the reason
// in AMessageErreur; true means that a parse was run, not that the file was recognised, so the
// caller has to look at the fields of AInfosFichier.
bool TBaseDbXMLSconet::InformationsFichier(const std::string& AFile,
                                           const std::vector<UniqueObjet<TFichierXML>>& AListeFichiers,
                                           TLecteurSAX* AReader, std::string& AMessageErreur,
                                           TInfosFichierSconet& AInfosFichier) {
  // Emptied first, so that a structure reused from one file to the next keeps nothing of the
  // previous one, even when the result is false.
  AInfosFichier = TInfosFichierSconet();
  // Owns the reader only when it is made here; a reader passed by the caller is borrowed and is
  // not freed.
  UniqueObjet<TLecteurSAX> propre;
  TLecteurSAX* lecteur = AReader;
  if (!lecteur) {
    propre.reset(TUtilitairesSAX::GetXMLReader(VendeurSaxMsXml, AMessageErreur));
    lecteur = propre.get();
  }
  if (!lecteur) return false;
  TGestionnaireErreurSax erreurs;
  TTrouveInfosSconet infos(lecteur, &AListeFichiers);
  lecteur->SetErrorHandler(&erreurs);
  lecteur->SetContentHandler(&infos);
  lecteur->Parser(AFile);
  // Both handlers are local objects while a borrowed reader outlives this call, so they are
  // detached before they disappear.
  lecteur->SetContentHandler(nullptr);
  lecteur->SetErrorHandler(nullptr);
  AInfosFichier.Racine = infos.FNoeudRacine;
  AInfosFichier.UAJ = infos.FUAJ;
  AInfosFichier.DateExport = infos.FDateExport;
  AInfosFichier.PresenceAdresse = infos.FPresenceAdresse;
  return true;
}

// --- the table walk ---------------------------------------------------------------------------------

IPtr<IErreurStatut> TTableDbXMLSconet::Traiter(TBaseDbXML* ABase) {
  // Walks the table with a visitor that transfers each article, then closes the table through
  // `terminer`, whether the walk ends normally or by an exception.
  UniqueObjet<TTransfertArticle> visiteur(Creer<TTransfertArticle>(
      [this, ABase](TObject* AInstance) -> IPtr<IErreurStatut> {
        // varies: a table of a BEE base holds BEE articles; another article is passed over.
        auto* article = ConversionDynamique<TArticleDbXMLSconet>(AInstance);
        // A nil status counts as a success for the visitor, so the walk simply moves on to the
        // next article.
        if (!article) return nullptr;
        // Set just before the transfer, so that TraiterArticle can reach the base from the article
        // itself.
        article->FBaseDbXML = ABase;
        return TraiterArticle(*article);
      },
      [ABase](const IPtr<IErreurStatut>& AStatut) {
        if (ABase) ABase->AddTrace(AStatut);
      }));
  // Taken once: the same number serves the walk and the deletion of the index afterwards.
  const int32_t index = GetIndexTable();
  // Decides the table's status in order: the error that stopped the walk, else one warning if some
  // were not shown, and a cancellation by PostTraitement replaces either. The index goes last, so
  // PostTraitement can still use it.
  auto terminer = [&]() {
    IPtr<IErreurStatut> resultat = visiteur->FErreur;
    if (!resultat && visiteur->FSignaleWarningToUser)
      resultat =
          Creer<TErreurStatut>(FormaterMessage(ChargerChaineRessource(GWarningTransfert), {ClasseArticle()->Nom}),
                               TypeErreurStatuts{TS_WARNING, TS_TRACEUSER});
    // Runs after a failed walk too. Only a cancellation is taken from its status.
    const IPtr<IErreurStatut> post = PostTraitement(ABase);
    if (post && post->GetEstAnnulation()) resultat = post;
    if (index > 0) SupprimerIndex(index);
    return resultat;
  };
  try {
    ParcourirArticles(index, visiteur.get());
  } catch (...) {
    // The status is dropped here, since the exception already carries the failure; the call is
    // made for PostTraitement and the deletion of the index.
    terminer();
    throw;
  }
  return terminer();
}

// --- the base ---------------------------------------------------------------------------------------

TBaseDbXMLSconet::~TBaseDbXMLSconet() { SupprimerRepertoiresTemporaires(); }

// This order is also the reading order, so moving an entry changes which articles are already
// loaded when a later file is read.
void TBaseDbXMLSconet::DeclarerLesFichiers(std::vector<TypeClasseFichierXML>& AListe) {
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetGeographie>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetEtablissement>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetCommun>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetNomenclature>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetStructures>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetEleve>());
  AjouterFichier(AListe, ClasseFichierXML<TFichierXMLSconetResponsable>());
}

// All BEE tables share one table class and differ by their article class. A class named in a
// file's first-level list gets its table here only if ClassesArticlesBEE() returns it.
void TBaseDbXMLSconet::DeclarerLesTables(std::vector<TDefinitionTable>& AListe) {
  for (TypeClasseArticle classe : ClassesArticlesBEE())
    AjouterTable(AListe, &FabriqueTableDbXML<TTableDbXMLSconet>, classe);
}

// Reads the same session value that EcrireCheminMemorise writes; the two must keep the same key.
std::string TBaseDbXMLSconet::LireCheminMemorise() { return LireValeurSession(ValeurSessionImportSconet); }

void TBaseDbXMLSconet::EcrireCheminMemorise(const std::string& AChemin) {
  EcrireValeurSession(ValeurSessionImportSconet, AChemin);
}

void TBaseDbXMLSconet::ApresChargementFichiers() { SupprimerRepertoiresTemporaires(); }

// Adds to the base's loading the deletion of the temporary folders on every way out: complete,
// stopped early or by an exception. After a complete loading the folders are already gone and the
// second call does nothing.
IPtr<IErreurStatut> TBaseDbXMLSconet::ChargerFichiers(bool& AAnnulation) {
  IPtr<IErreurStatut> resultat;
  try {
    resultat = TBaseDbXML::ChargerFichiers(AAnnulation);
  } catch (...) {
    SupprimerRepertoiresTemporaires();
    throw;
  }
  // A loading that stopped early did not reach the after-loading step.
  SupprimerRepertoiresTemporaires();
  return resultat;
}

// Registering a folder hands it over for deletion with its whole content, so it must hold nothing
// but temporary files.
void TBaseDbXMLSconet::AjouterRepertoireTemporaire(const std::string& ARepertoire) {
  if (!FListeRepertoireZIP) FListeRepertoireZIP = std::make_unique<std::vector<std::string>>();
  FListeRepertoireZIP->push_back(ARepertoire);
}

void TBaseDbXMLSconet::SupprimerRepertoiresTemporaires() {
  // No list means nothing to delete. This lets the destructor, the after-loading step and
  // ChargerFichiers all call this method without coordinating.
  if (!FListeRepertoireZIP) return;
  for (const std::string& repertoire : *FListeRepertoireZIP) {
    // The overloads taking an error code report a file-system failure instead of throwing it,
    // which matters because this method runs in a destructor and in a catch block.
    std::error_code erreur;
    // A link is never followed: only the folder registered, itself, is deleted.
    const auto etat = std::filesystem::symlink_status(repertoire, erreur);
    // A folder already gone, a plain file or a link is passed over, and the following folders are
    // still handled.
    if (erreur || etat.type() != std::filesystem::file_type::directory) continue;
    std::filesystem::remove_all(repertoire, erreur);
  }
  // Dropped even if a deletion failed: a folder is tried once and then forgotten.
  FListeRepertoireZIP.reset();
}

// True if a file of this class, or of one derived from it, is marked to import. Before the
// descriptors exist the list is empty and the answer is false.
bool TBaseDbXMLSconet::LeFichierDeTypeEstImporte(const TClasse& AClasse) {
  for (const auto& fichier : FListeDesFichiers)
    if (fichier->ClassType().HeriteDe(AClasse) && fichier->FAImporter) return true;
  return false;
}

// Checks that the files read come from one establishment, then keeps its number. With "A1" for the
// common file, "A1" for the pupils and "B2" for the guardians, the third one gives the error and
// FNumeroRNE is left as it was.
IPtr<IErreurStatut> TBaseDbXMLSconet::PreTraitement() {
  IPtr<IErreurStatut> erreur = TBaseDbXML::PreTraitement();
  if (erreur) return erreur;
  TTableDbXML* table = TrouverTableDeTypeArticle(ClasseDe<TArticleDbSconetBEEParametres>());
  if (!table) return nullptr;
  bool premier = true;
  std::string reference;
  // Ranks start at 1, so the last one equals the number of articles.
  for (TypeRangArticle rang = 1; rang <= table->NombreArticles(); ++rang) {
    TArticle* parametres = table->AccederParRang(0, rang, maTable);
    if (!parametres || !parametres->EstValide()) continue;
    // varies: the descriptors of a BEE import are BEE files.
    auto* fichier = ConversionDynamique<TFichierXMLSconet>(TrouverFichierDeNoeudRacine(parametres->GetChampString(1)));
    // Field 1 holds the root name of the file the parameters came from; without a descriptor for
    // that root, or with one excluded from the comparison, the article has no say.
    if (!fichier || !fichier->FTestCoherence) continue;
    const std::string uaj = parametres->GetChampString(2);
    // A flag rather than a test for an empty reference: an empty first number is a reference like
    // another, and a later "A1" then counts as different.
    if (premier) {
      reference = uaj;
      premier = false;
    } else if (uaj != reference) {
      // Shown in the trace too, so that a traced import says why it stopped.
      return IPtr<IErreurStatut>(
          Creer<TErreurStatut>(MsgEtablissementsDifferents, TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER}));
    }
  }
  // Reached only when all the compared numbers agree; it is empty if no file took part in the
  // comparison.
  FNumeroRNE = reference;
  return nullptr;
}

}  // namespace nv
