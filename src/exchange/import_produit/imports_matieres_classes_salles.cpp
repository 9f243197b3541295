/*
 * Imports subjects, classes and rooms into the open base, line by line, and describes the columns
 * of the product's tables. For each line a record is found or created from its name, then the
 * fields in use are written through services, most of them only when they differ from what is
 * stored. Refused writes are noted against the line, and creations and modifications are counted
 * for the report. Families are the exception: their field keeps its own totals over the run, added
 * to the report in `ValiderEtTransfererImport`. The bases must be bound by `DeclarerChamps` before
 * lines arrive, otherwise nothing is written.
 */
#include "exchange/import_produit/imports_matieres_classes_salles.h"

#include "core/textes_traduits.h"
#include "engine/domain/extraction.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/recherches_import.h"
#include "exchange/importexport/champs_types_import.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// Given to a subject when it is created; a COULEUR value on the same line replaces it just after.
constexpr TColor CouleurMatiereCreee = 0xC0C0C0;

// The calendar of rank 1, 0 when the base has none.
uint32_t CalendrierDeRang1(TBaseXiZYV& ABase) {
  // The first match wins. 0 can stand for "none" because the caller tests the number before using
  // it.
  for (uint32_t n : ABase.FCalendrier->NumerosArticles())
    if (ABase.FCalendrier->Get(n).Rang == 1) return n;
  return 0;
}

// The e-mail of a room's responsible, through the rooms' service inside a guard.
bool ModifierEmailResponsableSalle(uint32_t ASalle, const std::string& AEmail) {
  // Whatever the service throws becomes false, which the caller hands to `Ecrit`. An exception let
  // through would abandon the rest of the line, including the fields still to be written.
  try {
    ServiceCourant<IServiceSalle, TBaseXiDrv>()->ModifierEmailResponsable(ASalle, AEmail);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// ---- subjects ----------------------------------------------------------------------------------------

void TImportMatiere::DeclarerChamps() {
  // Binds the open bases first; `ValiderTuple` tests `FXiBase` before it writes.
  TImportZYV::DeclarerChamps();
  // The pointer is kept in a member while the field is added, so that line processing reads its
  // typed value directly. The reference names are the same as those in the column catalogues
  // further down.
  AjouterChamp(FLibelle = Creer<TChampImportString>("LIBELLE", true, 30));
  AjouterChamp(FCode = Creer<TChampImportString>("CODE", false, 16));
  AjouterChamp(FCouleur = Creer<TChampImportInteger>("COULEUR", false));
  AjouterChamp(FFamille = Creer<TChampImportFamillesZYV>("FAMILLES", false, TypeGenreFamille::FamMatiere));
}

void TImportMatiere::DebuterImport(TCorrespondanceImport* ACorresp) {
  TImportZYV::DebuterImport(ACorresp);
  // The field gets the run's correspondence here because `CreerEtAssocierFamilles` is later given
  // only the record's number.
  FFamille->InitialiserImport(ACorresp);
}

bool TImportMatiere::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                  const TypeHandlerImportExport&) {
  // In a simulation, or without a product base, the line is accepted and nothing is written or
  // counted. The other paths return true as well: a refused write shows in the error count, not in
  // the result.
  if (FEnSimulation || !FXiBase) return true;
  const std::string libelle = FLibelle->FVal;
  // An unused code becomes an empty string. Creation and the lookup below must receive the same
  // pair, or a subject just created might not be found again.
  const std::string code = ChampUtilise(ACorresp, FCode) ? FCode->FVal : std::string();
  // The service refuses a subject that exists: that is how an existing one is told.
  const uint32_t creee = CreerNumeroViaServiceMatiere(libelle, code, 0, CouleurMatiereCreee, false);
  // Zero does not yet tell an existing subject from a refused creation; the lookup that follows
  // does. The constraint ties the subject to itself and is set only on a new one, so an import
  // leaves the constraints of existing subjects alone.
  if (creee) {
    Ecrit(InitialiserContrainteMatiereViaServiceContrainteMatiereClasse(creee, creee,
                                                                        TypeIncompatibiliteMatiereClasse::MemeJournee),
          ANumeroLigne);
    AjouterCreationEntite("Matiere", true, 1);
  }
  const uint32_t matiere = FXiBase->FMatiere->NumeroArticleDeLibelleEtCode(libelle, code);
  // Neither created nor found: the creation itself was refused, and there is no record for the
  // remaining fields.
  if (!matiere) {
    NoterEcritureRefusee(ANumeroLigne);
    return true;
  }
  // The order of the tests matters. `!creee` comes last so that a new subject still gets its
  // colour, yet counts only as a creation; placed before the write, it would leave new subjects
  // with the default colour.
  if (ChampUtilise(ACorresp, FCouleur) &&
      static_cast<TColor>(FCouleur->FVal) != FXiBase->FMatiere->Get(matiere).CouleurMatiere &&
      Ecrit(ModifierCouleurViaServiceMatiere(matiere, static_cast<TColor>(FCouleur->FVal)), ANumeroLigne) && !creee)
    AjouterModificationEntite("Matiere", true, 1);
  if (ChampUtilise(ACorresp, FFamille)) FFamille->CreerEtAssocierFamilles(matiere);
  return true;
}

// The totals are for the whole run, so they are added once here and not per line. The tests above
// zero avoid an empty entry in the report.
void TImportMatiere::ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) {
  if (FFamille->FNbCreationFamille > 0) AjouterCreationEntite("Famille", false, FFamille->FNbCreationFamille);
  if (FFamille->FNbCreationSousFamille > 0)
    AjouterCreationEntite("SousFamille", false, FFamille->FNbCreationSousFamille);
}

// ---- classes -----------------------------------------------------------------------------------------

void TImportClasse::DeclarerChamps() {
  TImportZYV::DeclarerChamps();
  // This field splits the name into class, partition and part, and its `FGenre` tells whether the
  // line is about a whole class or a part of one.
  AjouterChamp(FNom = Creer<TChampImportClasseZYV>("NOM", true));
  AjouterChamp(FEffectif = Creer<TChampImportInteger>("EFFECTIF", false));
  AjouterChamp(FNiveau = Creer<TChampImportString>("NIVEAU", false));
  AjouterChamp(FPrincipal = Creer<TChampImportListe>("PROF_PRINC", false));
  AjouterChamp(FFamille = Creer<TChampImportFamillesZYV>("FAMILLES", false, TypeGenreFamille::FamClasse));
}

void TImportClasse::DebuterImport(TCorrespondanceImport* ACorresp) {
  TImportZYV::DebuterImport(ACorresp);
  FFamille->InitialiserImport(ACorresp);
}

// Works from the outside in, as a partition needs its class's number and a part needs both. A
// failure stops there and is noted once; what was created before it stays and remains counted.
// `cree` is not cleared between the calls, so it relies on each of them setting it, to false as
// well; a stale true would count a partition that already existed.
void TImportClasse::ImporterPartie(int32_t ANumeroLigne) {
  bool cree = false;
  const uint32_t classe = TrouverOuCreerClasse(FNom->FClasse, cree);
  if (cree) AjouterCreationEntite("Classe", true, 1);
  if (!classe) return NoterEcritureRefusee(ANumeroLigne);
  const uint32_t partition = TrouverOuCreerPartition(FNom->FPartition, classe, cree);
  if (cree) AjouterCreationEntite("Partition", true, 1);
  if (!partition) return NoterEcritureRefusee(ANumeroLigne);
  const uint32_t partie = TrouverOuCreerPartieDeClasse(FNom->FPartie, classe, partition, cree);
  if (cree) AjouterCreationEntite("Partie", true, 1);
  if (!partie) NoterEcritureRefusee(ANumeroLigne);
}

bool TImportClasse::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport&) {
  if (FEnSimulation || !FXiBase || !ChampUtilise(ACorresp, FNom)) return true;
  // A line about a part stops here: headcount, level, main teachers and families apply to whole
  // classes only.
  if (FNom->FGenre == TypeGenreRessource::PartieDivision) {
    ImporterPartie(ANumeroLigne);
    return true;
  }
  bool creee = false;
  const uint32_t classe = TrouverOuCreerClasse(FNom->FClasse, creee);
  if (creee) AjouterCreationEntite("Classe", true, 1);
  if (!classe) {
    NoterEcritureRefusee(ANumeroLigne);
    return true;
  }
  // Done for existing classes too, without comparing. It goes through `Ecrit` and not `ecrire`, so
  // a refusal is noted but a success does not make the class count as modified.
  if (const uint32_t calendrier = CalendrierDeRang1(*FXiBase))
    Ecrit(ModifierCalendrierViaServiceClasse(classe, calendrier), ANumeroLigne);
  ModifierEstExtraitClasse(FXiBase, classe, true);
  bool modifiee = false;
  // `Ecrit` must stay on the left of `||`: with `modifiee` first, a refusal coming after a
  // successful write would be skipped and never noted.
  auto ecrire = [&](bool AFait) { modifiee = Ecrit(AFait, ANumeroLigne) || modifiee; };
  // A copy taken before the field writes, so the comparisons below are against the values the line
  // found.
  const TypeClasse stockee = FXiBase->FClasse->Get(classe);
  if (ChampUtilise(ACorresp, FEffectif) && static_cast<uint32_t>(FEffectif->FVal) != stockee.Effectif)
    ecrire(ModifierEffectifViaServiceClasse(classe, static_cast<uint32_t>(FEffectif->FVal)));
  // A level that is not found gives 0 and is passed over: it is neither created nor noted as an
  // error.
  if (ChampUtilise(ACorresp, FNiveau))
    if (const uint32_t niveau = TrouverNiveau(FNiveau->FVal); niveau && niveau != stockee.NumeroNiveau)
      ecrire(ModifierNiveauViaServiceClasse(classe, niveau, false));
  if (ChampUtilise(ACorresp, FPrincipal)) {
    // The first two values; the others are ignored.
    for (int32_t i = 0; i < 2 && i < FPrincipal->GetNbValeurs(); ++i) {
      bool cree = false;
      const uint32_t professeur = TrouverOuCreerProfesseurParTexte(FPrincipal->GetValeur(i), cree);
      if (cree) AjouterCreationEntite("Professeur", false, 1);
      // `continue` rather than a return: a first teacher who cannot be found or created does not
      // prevent the second from being set.
      if (!professeur) {
        NoterEcritureRefusee(ANumeroLigne);
        continue;
      }
      // The position decides the post: value 0 is the main teacher, value 1 the second. With A and
      // B stored, a line giving B then A makes both writes, as each value is compared with the
      // copy.
      if (i == 0 && professeur != stockee.NumeroProfPrincipal)
        ecrire(ModifierProfPrincipalViaServiceClasse(classe, professeur));
      else if (i == 1 && professeur != stockee.NumeroProfPrincipal2)
        ecrire(ModifierProfPrincipal2ViaServiceClasse(classe, professeur));
    }
  }
  // However many fields changed, the class counts once, and a new class counts only as created.
  // Families are associated after this, so they do not make a class modified.
  if (modifiee && !creee) AjouterModificationEntite("Classe", true, 1);
  if (ChampUtilise(ACorresp, FFamille)) FFamille->CreerEtAssocierFamilles(classe);
  return true;
}

void TImportClasse::ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) {
  // Families are secondary entities, so they come after the class lines in the report.
  if (FFamille->FNbCreationFamille > 0) AjouterCreationEntite("Famille", false, FFamille->FNbCreationFamille);
  if (FFamille->FNbCreationSousFamille > 0)
    AjouterCreationEntite("SousFamille", false, FFamille->FNbCreationSousFamille);
}

// ---- rooms -------------------------------------------------------------------------------------------

void TImportSalle::DeclarerChamps() {
  TImportZYV::DeclarerChamps();
  // Gives the room's name in `FSalle` and, when there is one, the name of its group in `FGroupe`.
  AjouterChamp(FNom = Creer<TChampImportSalle>("NOM", true));
  AjouterChamp(FInfos = Creer<TChampImportString>("INFOS", false, 255));
  AjouterChamp(FEmail = Creer<TChampImportString>("MAIL", false, 60));
  AjouterChamp(FCapacite = Creer<TChampImportInteger>("CAPACITE", false));
  AjouterChamp(FNombre = Creer<TChampImportInteger>("NOMBRE", false));
}

bool TImportSalle::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp, const TypeHandlerImportExport&) {
  // No room without a name: the empty room of the base is no room to import into.
  if (!ChampUtilise(ACorresp, FNom) || FNom->FSalle.empty()) return FEnSimulation;
  // Comes after the name test, but that test returns true in a simulation as well, so a simulation
  // accepts each line.
  if (FEnSimulation) return true;
  if (!FXiBase) return false;
  bool creee = false;
  const uint32_t salle = TrouverOuCreerSalle(FNom->FSalle, creee);
  // Unlike subjects and classes, a room that can be neither found nor created refuses the line
  // through the result, without `NoterEcritureRefusee`.
  if (!salle) return false;
  if (creee) AjouterCreationEntite("Salle", true, 1);
  bool modifiee = false;
  // Same rule as for classes: the write is noted before the flag is looked at, so no refusal is
  // lost behind an earlier success.
  auto ecrire = [&](bool AFait) { modifiee = Ecrit(AFait, ANumeroLigne) || modifiee; };
  const TypeSalle stockee = FXiBase->FSalle->Get(salle);
  if (ChampUtilise(ACorresp, FInfos) && FInfos->FVal != stockee.Infos)
    ecrire(ModifierInfosViaServiceSalle(salle, FInfos->FVal));
  if (ChampUtilise(ACorresp, FEmail) && FEmail->FVal != stockee.EmailResponsable)
    ecrire(ModifierEmailResponsableSalle(salle, FEmail->FVal));
  if (ChampUtilise(ACorresp, FCapacite) && static_cast<uint32_t>(FCapacite->FVal) != stockee.Capacite)
    ecrire(ModifierCapaciteViaServiceSalle(salle, static_cast<uint32_t>(FCapacite->FVal)));
  if (ChampUtilise(ACorresp, FNombre) && static_cast<uint32_t>(FNombre->FVal) != stockee.NombreDOccurences)
    ecrire(ModifierNombreDOccurencesViaServiceSalle(salle, static_cast<uint32_t>(FNombre->FVal)));
  // Counted before the group is handled, so joining a group does not make the room itself
  // modified.
  if (modifiee && !creee) AjouterModificationEntite("Salle", true, 1);
  if (!FNom->FGroupe.empty()) {
    bool groupeCree = false;
    const uint32_t groupe = TrouverOuCreerGroupeDeSalles(FNom->FGroupe, groupeCree);
    if (groupeCree) AjouterCreationEntite("GroupeSalle", false, 1);
    // A room added to an existing group modifies that group; in a group made by this line, the
    // addition is part of its creation. For a group number of 0, the test below stops before
    // trying to add the room.
    bool relationCreee = false;
    if (!groupe || !AjouterSalleAuGroupe(groupe, salle, relationCreee))
      NoterEcritureRefusee(ANumeroLigne);
    else if (relationCreee && !groupeCree)
      AjouterModificationEntite("GroupeSalle", false, 1);
  }
  return true;
}

// ---- catalogues --------------------------------------------------------------------------------------

namespace {

// The column as written in the source, with its heading in plain text; `Declarer` replaces the
// heading with a resource string.
struct TypeColonne {
  const char* NomRef;
  const char* Entete;
  int32_t Largeur;
};

// Keeps bare pointers: the reference name must be a string literal, and the resource must live as
// long as the program.
struct TypeColonneDeclaree {
  const char* NomRef;
  const TChaineRessource* Entete;
  int32_t Largeur;
};

// The headings as resource strings of the unit, one per catalogue and column.
std::vector<TypeColonneDeclaree> Declarer(const char* ACatalogue, std::initializer_list<TypeColonne> AColonnes) {
  std::vector<TypeColonneDeclaree> colonnes;
  // The catalogue's name goes into the resource name, as in "Matieres_NUMERO" and "Salles_NUMERO";
  // without it, columns sharing a reference name could not have different headings.
  for (const TypeColonne& c : AColonnes)
    colonnes.push_back({c.NomRef,
                        &DeclarerChaineRessource("ImportProduit", std::string(ACatalogue) + "_" + c.NomRef, c.Entete),
                        c.Largeur});
  return colonnes;
}

// The headings in the language of the moment.
std::vector<TypeViewImportExportChamp> ChargerEntetes(const std::vector<TypeColonneDeclaree>& AColonnes) {
  // Read again at each call, unlike the report's messages, which are loaded once.
  std::vector<TypeViewImportExportChamp> champs;
  for (const TypeColonneDeclaree& c : AColonnes)
    champs.push_back({c.NomRef, ChargerChaineRessource(*c.Entete), c.Largeur});
  return champs;
}

// Lists more than the import reads: NUMERO has no field in `TImportMatiere`.
const std::vector<TypeColonneDeclaree> GColonnesMatieres = Declarer("Matieres", {{"NUMERO", "N° de matière", 10},
                                                                                 {"CODE", "Code", 16},
                                                                                 {"LIBELLE", "Libellé", 30},
                                                                                 {"FAMILLES", "Famille", 255},
                                                                                 {"COULEUR", "Couleur", 30}});
// EFF_SAISI and EFFECTIF share the heading "Effectif", so a heading does not identify a column;
// the reference name does. The import's headcount field is EFFECTIF.
const std::vector<TypeColonneDeclaree> GColonnesClasses =
    Declarer("Classes", {{"NUMERO", "N° de classe", 10},
                         {"NOM", "Nom", 100},
                         {"EFF_SAISI", "Effectif", 8},
                         {"EFF_CALC", "Effectif calculé", 8},
                         {"EFF_SouC", "Effectif saisi ou calculé", 8},
                         {"EFFECTIF", "Effectif", 8},
                         {"NIVEAU", "Niveau", 8},
                         {"FAMILLES", "Famille", 255},
                         {"DEMI_PENS", "Demi pension", 6},
                         {"MEF", "Module Enseignement Formation", 255},
                         {"INFOS", "Informations", 40},
                         {"TOP", "Taux d'occupation potentiel", 255},
                         {"MH", "MH", 6},
                         {"OCCUP", "Occupation", 8},
                         {"PROF_PRINC", "Professeur principal", 94}});
// NUMERO and OCCUPATION have no field in `TImportSalle`; the other five do.
const std::vector<TypeColonneDeclaree> GColonnesSalles = Declarer("Salles", {{"NUMERO", "N° de salle", 10},
                                                                             {"NOM", "Nom", 15},
                                                                             {"CAPACITE", "Capacité", 8},
                                                                             {"NOMBRE", "Nombre", 8},
                                                                             {"OCCUPATION", "Occupation", 8},
                                                                             {"MAIL", "EMail du reponsable", 60},
                                                                             {"INFOS", "Informations", 255}});
// Here too EFF_SAISI and EFFECTIF carry the same heading.
const std::vector<TypeColonneDeclaree> GColonnesGroupes =
    Declarer("Groupes", {{"NUMERO", "N° de groupe", 10},
                         {"NOM", "Nom du groupe", 16},
                         {"EFF_SAISI", "Effectif", 8},
                         {"EFF_CALC", "Effectif calculé", 8},
                         {"EFFECTIF", "Effectif", 8},
                         {"NIVEAU", "Niveau", 8},
                         {"OCCUPATION", "Occupation", 8},
                         {"CALENDRIER", "Période du calendrier", 255}});

}  // namespace

// Each call builds a new list, which the caller owns. The four functions read constants filled at
// static initialisation, so they must not be called from another unit's static initialiser, which
// may run earlier.
std::vector<TypeViewImportExportChamp> CatalogueMatieres() { return ChargerEntetes(GColonnesMatieres); }
std::vector<TypeViewImportExportChamp> CatalogueClasses() { return ChargerEntetes(GColonnesClasses); }
std::vector<TypeViewImportExportChamp> CatalogueSalles() { return ChargerEntetes(GColonnesSalles); }
std::vector<TypeViewImportExportChamp> CatalogueGroupes() { return ChargerEntetes(GColonnesGroupes); }

}  // namespace nv
