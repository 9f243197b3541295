/*
 * Runs an import from a table key, a format file and a data file, without any window. Importer
 * chooses the table, reads the format once to learn the kind of source and again to load its
 * settings, opens the source, matches its columns to the fields and starts the run. What prevents
 * the run from starting is thrown as an exception, whereas problems met on lines go to the
 * caller's callback and may turn the result to false. The last functions publish the service in
 * the extension dictionary.
 */
#include "exchange/import_produit/import_serveur_programme.h"

#include "app/proprietes.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/flux.h"
#include "exchange/import_produit/import_cours.h"
#include "exchange/import_produit/import_eleve.h"
#include "exchange/import_produit/import_mef.h"
#include "exchange/import_produit/import_planning.h"
#include "exchange/import_produit/import_professeur.h"
#include "exchange/import_produit/import_zyv.h"
#include "exchange/import_produit/imports_matieres_classes_salles.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/import_produit/views_import_zyv.h"
#include "exchange/importexport/formats_import_export.h"
#include "exchange/importexport/simulation_import.h"
#include "exchange/importexport/source_ldap.h"
#include "exchange/importexport/source_sql.h"
#include "exchange/importexport/sources_texte.h"

namespace nv {

namespace {

// The product's import tables, as the headless run finds them by key.
class TViewImportProduit : public TViewImportBase {
  NV_CLASSE(TViewImportProduit, TViewImportBase)
 public:
  // Fills the list that Importer searches right after creating the view. SetTableActive receives a
  // position in this list, so the order is that of TablesImportProduit.
  void DeclarerTables() override {
    for (const TypeDescriptionTable& t : TablesImportProduit()) FListeDescTable.push_back(t);
  }
};

// The text of a problem the engine reports: the exception's message, else what the code means.
std::string TexteProbleme(TypeCodeValidationImportExport ACode, TObject* ASender,
                          const EExceptionImportExport* AExcept) {
  // Starts with the path of the field when the sender is one. The type is tested before the cast
  // because the sender may be null or another kind of object.
  std::string texte;
  if (ASender && ASender->InheritsFrom(TChampImportExport::ClasseStatique()))
    texte = static_cast<TChampImportExport*>(ASender)->GetPath() + " : ";
  if (AExcept) return texte + AExcept->what();
  switch (ACode) {
    case CodeChampObligatoireSansValeur: return texte + "valeur obligatoire absente";
    case CodeGroupeIncomplet: return texte + "groupe de valeurs incomplet";
    case CodeCorrespondanceIncomplete:
      return texte + "la correspondance ne donne pas de colonne à chaque champ obligatoire";
    case CodeTupleSansValeurObligatoire: return texte + "ligne sans une valeur obligatoire, non importée";
    case CodeTupleRefuse: return texte + "ligne refusée";
    default: return texte + "problème " + std::to_string(ACode);
  }
}

// The lines of a text joined by CR LF, or LF.
void EcrireLignes(const std::string& ATexte, const std::function<void(const std::string&)>& ALigne) {
  // Blank lines are dropped: "a\r\n\r\nb" gives "a" and then "b". The loop also accepts a start
  // equal to the size, which yields one last empty piece that is not sent, and then ends because
  // the start moves past the size. An empty text therefore calls nothing.
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    size_t fin = ATexte.find('\n', debut);
    if (fin == std::string::npos) fin = ATexte.size();
    std::string ligne = ATexte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!ligne.empty()) ALigne(ligne);
    debut = fin + 1;
  }
}

// The source of a run: the SQL query or the directory search the format describes, else the text file;
// a source refused is said with its reason.
UniqueObjet<TSourceImport> CreerSource(TypeSourceImport AGenre, TViewImportSimulationZYV& ASource,
                                       const TProprietes* AGeneral, const TCorrespondanceImport& ACorrespondance) {
  // The columns the format maps to a field.
  std::vector<std::string> associees;
  // Entries without a field are left out, so a column the format names but does not map is not
  // requested from the source.
  for (const TCorrespondanceImportExport::TypeEntree& entree : ACorrespondance.Entrees())
    if (entree.Champ) associees.push_back(entree.Nom);
  UniqueObjet<TSourceImport> texte;
  try {
    if (AGenre == tsiSQL) {
      // The query of the table, read-only; the columns its result lacks are left.
      auto* sql = Creer<TSourceImportSQL>(ASource.FConnexion, ASource.FRequete, ASource.FOptionsFormat.get());
      // Ownership passes to the smart pointer before the calls that may throw, so the source is
      // freed if one of them does. The LDAP branch does the same.
      texte.reset(sql);
      // Must come before TousLesChampsSource is read below.
      sql->InitialiserListeChamps();
      std::vector<std::string> presentes;
      // Keeps the mapped columns that the result really has, in the source's own spelling. If the
      // format maps NOM and VILLE and the query returns NOM and AGE, only NOM is kept.
      for (const std::string& nom : associees)
        for (const std::string& colonne : sql->TousLesChampsSource())
          if (ComparerNomsChamps(nom, colonne) == 0) presentes.push_back(colonne);
      sql->SetListeChamps(presentes);
      sql->FNombreLignes = -1;
    } else if (AGenre == tsiLDAP) {
      // Every entry the format's filter finds under its root, the mapped attributes read.
      auto* ldap =
          Creer<TSourceImportLDAP>(ASource.FLogin, ASource.FMotDePasse, ASource.FUrl, ASource.FRacine, ASource.FFiltre);
      texte.reset(ldap);
      ldap->FConnexionAnonyme = ASource.FAnonyme;
      // Stays false unless the format's general settings turn the key on. Missing settings or a
      // missing key both give false.
      ldap->FLiaisonEnClairAutorisee = AGeneral && AGeneral->Get("LIAISONENCLAIR", false);
      ldap->SetListeChamps(associees);
    } else {
      // Importer has already given the view its stream through SetFichier. A null result is
      // possible here and is tested by the caller.
      texte.reset(ASource.InitSourceImport(false));
    }
  } catch (const EExceptionImportExport& e) {
    // Import exceptions become a plain Exception with a prefix saying that the source is at fault.
    // Exceptions of other types pass through unchanged.
    throw Exception(std::string("Source de l'importation inaccessible : ") + e.what());
  }
  return texte;
}

}  // namespace

const std::vector<TypeDescriptionTable>& TablesImportProduit() {
  // Built on the first call and then kept, so the returned reference stays valid and the catalogue
  // texts remain those loaded at that time. The first value of each row is the key that Importer
  // compares, so the teachers are found under "Enseignants" and not under their label
  // "Professeurs".
  static const std::vector<TypeDescriptionTable> tables = {
      {"Matieres", "Matières", ClasseImportExport<TImportMatiere>(), CatalogueMatieres(), {}, "Matieres.txt"},
      {"Classes", "Classes", ClasseImportExport<TImportClasse>(), CatalogueClasses(), {}, "Classes.txt"},
      {"Salles", "Salles", ClasseImportExport<TImportSalle>(), CatalogueSalles(), {}, "Salles.txt"},
      {"Enseignants", "Professeurs", ClasseImportExport<TImportProfesseur>(), CatalogueProfesseurs(),
       CategoriesProfesseurs(), "Professeurs.txt"},
      {"MEF", "MEF", ClasseImportExport<TImportMEF>(), CatalogueMEF(), CategoriesMEF(), "MEF.txt"},
      {"Etudiants", "Elèves", ClasseImportExport<TImportEleve>(), CatalogueEleves(), CategoriesEleves(), "Eleves.txt"},
      {"Cours", "Cours", ClasseImportExport<TImportCours>(), CatalogueCours(), CategoriesCours(), "Cours.txt"},
      {"Planning", "Planning", ClasseImportExport<TImportPlanning>(), CataloguePlanning(), {}, "Planning.txt"},
  };
  return tables;
}

bool TImportServeurProgramme::Importer(const std::string& ATable, const std::string& AFormat,
                                       const std::string& AFichier,
                                       const std::function<void(const std::string&)>& ALigne) {
  UniqueObjet<TViewImportProduit> vue(Creer<TViewImportProduit>());
  // The loop does not stop at a match because it also gathers the keys for the error message. The
  // comparison is exact, case included.
  int32_t position = -1;
  std::string tables;
  for (size_t i = 0; i < vue->FListeDescTable.size(); ++i) {
    if (vue->FListeDescTable[i].NomRef == ATable) position = static_cast<int32_t>(i);
    tables += (tables.empty() ? "" : ", ") + vue->FListeDescTable[i].NomRef;
  }
  if (position < 0) throw Exception("Table d'importation inconnue : " + ATable + " (tables : " + tables + ")");
  // The table must be active before GetTable is called, and before the second reading of the
  // format, which receives this view.
  vue->SetTableActive(position);
  TImportExport* table = vue->GetTable();
  // The cast below is valid only for tables of this class, and the final report is read through
  // it.
  if (!table || !table->InheritsFrom(TImportAvecRapport::ClasseStatique()))
    throw Exception("La table " + ATable + " ne donne pas de rapport");
  auto* import = static_cast<TImportAvecRapport*>(table);

  if (!TFile::Exists(AFormat)) throw Exception("Format d'importation introuvable : " + AFormat);
  // The kind of source the format's "GENERAL" describes: a connection for SQL, a server for LDAP, else text.
  TypeSourceImport genre = tsiTexteAvecSeparateur;
  {
    // This first reading passes no view, source or mapping, because only the properties are
    // wanted: the preview view below needs the kind of source when it is constructed. Errors
    // arrive through the callback as text, so the string has to be checked after the call.
    std::string erreur;
    TImportExportSauvegardeFormat lecture([&erreur](const std::string& AMessage) { erreur = AMessage; });
    lecture.LireLesParametresDImport(AFormat, nullptr, nullptr, nullptr, false);
    if (!erreur.empty()) throw Exception("Format d'importation illisible : " + AFormat + " : " + erreur);
    if (const TProprietes* general =
            lecture.FProprietes ? lecture.FProprietes->Get(NoeudGeneralFormat, static_cast<TProprietes*>(nullptr))
                                : nullptr) {
      // The connection is tested first, so a format holding both a connection and a URL is read as
      // SQL. With neither, or without a general node, the source stays a text file.
      if (!general->Get("CONNEXION", "").empty())
        genre = tsiSQL;
      else if (!general->Get("URL", "").empty())
        genre = tsiLDAP;
    }
  }
  // Declared before the view and the source that use it, so that it is destroyed after them.
  UniqueObjet<TFileStream> flux;
  // Only a text source opens the file, and the file name is not used to read SQL or LDAP data.
  // Other processes can still read the file during the run but cannot write to it.
  if (genre == tsiTexteAvecSeparateur) flux.reset(Creer<TFileStream>(AFichier, fmOpenRead | fmShareDenyWrite));
  // The product's preview view: the format's product options read with the source's settings.
  TViewImportSimulationZYV source(genre);
  if (flux) source.SetFichier(flux.get(), AFichier);
  TCorrespondanceImport correspondance(false);
  std::string erreurFormat;
  TImportExportSauvegardeFormat format([&erreurFormat](const std::string& AMessage) { erreurFormat = AMessage; });
  // This second reading fills the source settings and the mapping. The mapping then points to
  // fields of the active table, so the view must outlive it.
  format.LireLesParametresDImport(AFormat, vue.get(), &source, &correspondance, false);
  if (!erreurFormat.empty()) throw Exception("Format d'importation illisible : " + AFormat + " : " + erreurFormat);
  TProprietes* general =
      format.FProprietes ? format.FProprietes->Get(NoeudGeneralFormat, static_cast<TProprietes*>(nullptr)) : nullptr;

  UniqueObjet<TSourceImport> texte = CreerSource(genre, source, general, correspondance);
  if (!texte) throw Exception("Fichier à importer illisible : " + AFichier);
  // The source's columns, each given the field the format maps it to (a column the source lacks is left).
  TCorrespondanceImport colonnes(false);
  TCorrespondanceImport* liste = &colonnes;
  texte->InitialiserCorrespondance(liste);
  // Starts from the columns the source has and attaches the mapped fields to them. If the format
  // maps NOM and VILLE and the file holds NOM and AGE, NOM gets its field, VILLE is skipped and
  // AGE stays without one.
  for (const TCorrespondanceImportExport::TypeEntree& entree : correspondance.Entrees())
    if (entree.Champ && colonnes.Chercher(entree.Nom) >= 0)
      colonnes.Associer(entree.Nom, static_cast<TChampImport*>(entree.Champ));
  // Collects the detailed reasons for the exception below. The general code for an incomplete
  // mapping is filtered out because the exception's own sentence already says it.
  std::string manquants;
  const bool complete =
      import->ValiderCorrespondance(&colonnes, [&manquants](TypeCodeValidationImportExport ACode, TObject* ASender,
                                                            const EExceptionImportExport* AExcept, int32_t) {
        if (ACode != CodeCorrespondanceIncomplete) manquants += "\n  " + TexteProbleme(ACode, ASender, AExcept);
      });
  // Thrown before the run starts, so no line has been imported at this point.
  if (!complete)
    throw Exception("Le format " + AFormat + " ne donne pas de colonne à un champ obligatoire de " + ATable +
                    manquants);

  // Set only by the three codes that mean a line was not taken. Other problems are passed to the
  // caller as text and do not set it.
  bool lignesRefusees = false;
  import->PreparerImport(source.FOptionsFormat.get());
  import->LancerImport(texte.get(), &colonnes,
                       [&](TypeCodeValidationImportExport ACode, TObject* ASender, const EExceptionImportExport* AExcept,
                           int32_t ANumero) {
                         if (ACode == CodeTupleIllisible || ACode == CodeTupleSansValeurObligatoire ||
                             ACode == CodeTupleRefuse)
                           lignesRefusees = true;
  ALigne("Ligne " + std::to_string(ANumero) + " : " + TexteProbleme(ACode, ASender, AExcept));
});
// The final report follows the messages sent during the run and goes through the same callback.
EcrireLignes(import->RecupererRapportFinal(), ALigne);
// Success requires both that no refusal was seen by the callback and that the import's own error
// count is zero.
return !lignesRefusees && import->FNbLignesErreurs == 0;
}  // namespace nv

// Looks for the service's own interface first and falls back on those of the base class.
bool TImportServeurProgramme::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IImportServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void EnregistrerImportServeurProgramme() {
  // The object is cast to its interface before it is stored, so the pointer kept under this
  // identifier is the interface's own and not that of the class.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IImportServeurProgramme::IID, static_cast<IImportServeurProgramme*>(Creer<TImportServeurProgramme>()));
}

}  // namespace nv
