// The titles and attribute rules of the list-column catalogue: the titles of every descriptor from its
// family's definition, the fixed rules of each context, the site and inter-class rules read from the
// current base and the re-layout they ask of the display, the column of the groups to generate; the
// authorisation of the resource lists' columns by mode and rights (autorisation_colonnes.h).
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/affichages_annuels.h"
#include "engine/domain/autorisation_colonnes.h"
#include "engine/domain/catalogue_colonnes.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/internal/catalogue_colonnes_familles.h"
#include "engine/domain/options_expert.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/index_xi.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

using namespace catalogue;

namespace {

// The re-layout request of the display composition, installed by the display side.
TRetaillageAffichage GRetaillageAffichage = nullptr;

// Runs AAction with the forced context set to AContexte, reset to none afterwards.
template <class F>
void AvecContexteForce(uint8_t AContexte, F AAction) {
  // The destructor puts the context back even when AAction throws. It resets to none rather than
  // to the context found on entry, so calls must not be nested: after an inner call, the rest of
  // the outer action would run with no forced context.
  struct TRemise {
    ~TRemise() { DefinirContexteForce(GO_Aucun); }
  } remise;
  DefinirContexteForce(AContexte);
  AAction();
}

// Every fixed, site and inter-class rule goes through here. AActif true adds the bits of
// AAttributs and false clears them, leaving the other attributes of the column alone.
void Modifier(TypeEnumereListe AListe, std::string_view ANom, bool AActif, TypeAttributsColonne AAttributs) {
  ModifierAttributsColonne(AListe, std::string(ANom), AActif, AAttributs);
}

// Withdraws (or withdraws and hides) the columns from the lists named.
void Retirer(std::initializer_list<TypeEnumereListe> AListes, std::initializer_list<std::string_view> ANoms,
             TypeAttributsColonne AAttributs = AttributColonne(ColAutorise)) {
  // Every name is applied to every list, so a call should group only lists that share these column
  // names.
  for (TypeEnumereListe liste : AListes)
    for (std::string_view nom : ANoms) Modifier(liste, nom, false, AAttributs);
}

// The teacher (or class) columns at the positions AGarder does not keep, from ADe to AA.
void RetirerPositions(std::span<const TypeDefColonne> AFamille, std::initializer_list<TypeEnumereListe> AListes,
                      uint32_t ADe, uint32_t AA, std::initializer_list<uint32_t> AGarder = {}) {
  // Both ends are included, and the size test stops the walk early when AA lies past the end of
  // the family. From 4 to 63 with five positions kept, 55 of the 60 columns are withdrawn.
  for (uint32_t p = ADe; p <= AA && p < AFamille.size(); ++p) {
    bool garde = false;
    for (uint32_t g : AGarder) garde = garde || g == p;
    if (garde) continue;
    for (TypeEnumereListe liste : AListes) Modifier(liste, AFamille[p].Nom, false, AttributColonne(ColAutorise));
  }
}

// Nothing bounds the position here, unlike RetirerPositions: a caller must pass one that exists in
// the family. The highest used in this code is 63.
std::string_view NomProf(uint32_t APosition) { return FamilleProfesseur[APosition].Nom; }

// varies: a rank of the kernel's list holds a base of any product, or none
TBaseXiDrv* BaseDrvCourante() { return dynamic_cast<TBaseXiDrv*>(BaseXiDeRang(RangBaseCourante())); }

// The contract column of groups: a base with an establishment, its main one built from STS-Web and private.
bool ContratDeGroupeAutorise() { return ContratsDesGroupesGeres(BaseDrvCourante()); }

// Expects every column to be authorised beforehand, as AttribuerLibellesColonnes does just before
// calling it. The rules mostly take bits away; only the contract and establishment columns can be
// granted here, because they follow the current base.
void ReglesFixes() {
  constexpr auto ACP = ListeAffichageProf, ICP = ListeImpressionProf;
  constexpr auto ACG = ListeAffichageGroupe, ICG = ListeImpressionGroupe;
  constexpr auto ACC = ListeAffichageClasse, ICC = ListeImpressionClasse;
  // With both bits cleared, a column is neither authorised nor visible. The second mask clears
  // visibility alone, so a column hidden with it remains authorised.
  const TypeAttributsColonne retireCache = AttributColonne(ColAutorise) | AttributColonne(ColVisible);
  const TypeAttributsColonne cache = AttributColonne(ColVisible);
  // Read once before any context is forced, then used for the annual and the daily contexts so
  // that both give the same answer.
  const bool contrat = ContratDeGroupeAutorise();

  AvecContexteForce(GO_PreRentree, [&] {
    // These 32 positions plus the 18 from 37 to 54 added by the loop make 50 withdrawn columns.
    // Positions 0 to 7, 19, 20, 22, 28, 32 and 55 are left as they were. The order of the list has
    // no effect.
    std::vector<uint32_t> positions{8,  9,  11, 12, 13, 14, 15, 10, 16, 17, 18, 21, 23, 24, 25, 26,
                                    27, 29, 30, 31, 33, 34, 35, 36, 56, 57, 58, 59, 60, 61, 62, 63};
    for (uint32_t p = 37; p <= 54; ++p) positions.push_back(p);
    for (uint32_t p : positions) Retirer({ACP, ICP}, {NomProf(p)});
  });

  AvecContexteForce(GO_ZYVAnnuel, [&] {
    Retirer({ListeImpressionCours}, {"ColCoursEtat", "ColCoursCouleur"});
    Retirer({ListeAffichageMatiere, ListeImpressionMatiere}, {"ColMatiereDiscipline", "ColMatiereEffectifParGroupe"});
    Retirer({ACP, ICP}, {"ColProfRempPotentiel", "ColProfHeuresP1", "ColProfTOPRencontre"});
    // The range stops at 53 here, while the pre-term rules go to 54: position 54 stays authorised
    // in the annual context.
    RetirerPositions(FamilleProfesseur, {ACP, ICP}, 37, 53);
    Retirer({ACG, ICG}, {"ColGroupeEff", "ColGroupeNomGroupeGEP"});
    // The result is written in both directions, so applying the rules again after a change of base
    // can grant the column as well as withdraw it.
    for (auto liste : {ACG, ICG}) Modifier(liste, "ColGroupeContrat", contrat, AttributColonne(ColAutorise));
    Retirer({ACC, ICC}, {"ColClasseNomDivisionGEP", "ColClasseEffSaisiOuCalcule"});
    for (auto liste : {ACC, ICC})
      Modifier(liste, "ColClasseEtablissement", EstMultiEtablissement(BaseDrvCourante()), AttributColonne(ColAutorise));
    Retirer({ListeAffichageEleve}, {"ColEleveAutresOptions"});
    Retirer({ListeImpressionElevesDeClasse}, {"ColEleveDerniereModif"});
  });

  AvecContexteForce(GO_Service, [&] {
    // The range from 4 to 60 covers 57 positions and 17 of them are kept, so 40 columns are
    // withdrawn from each of the two lists. Positions 61 to 63 are outside the range and keep
    // their authorisation.
    RetirerPositions(FamilleProfesseur, {ACP, ICP}, 4, 60,
                     {7, 19, 20, 22, 28, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48});
  });

  AvecContexteForce(GO_Quotidien, [&] {
    // Only the display list is trimmed in the daily context; the teacher print list keeps its
    // columns.
    RetirerPositions(FamilleProfesseur, {ACP}, 4, 63, {8, 11, 29, 33, 34});
    Retirer({ACG, ICG}, {"ColGroupeEff", "ColGroupeOcc", "ColGroupeNomGroupeGEP"});
    for (auto liste : {ACG, ICG}) Modifier(liste, "ColGroupeContrat", contrat, AttributColonne(ColAutorise));
    Retirer({ACC, ICC}, {"ColClasseEff", "ColClasseEffSaisi", "ColClasseEffCalcule"});
    Retirer({ListeAffichageEleve}, {"ColEleveAutresOptions"});
    Retirer({ListeAffichageSalle, ListeImpressionSalle}, {"ColSalleOcc"});
    Retirer({ListeImpressionGrilleAbsence},
            {"HeuresAdmistratives", "HeuresAccompagnateur", "HeuresAdminEtAccomp", "HeuresPersonnelles",
             "HeuresClasses", "HeuresRemplacees", "Accompagnateur", "AdonneLieuA"},
            retireCache);
    Retirer({ListeImpressionListeAbsence},
            {"Matiere", "HeuresClasses", "HeuresTotales", "Remplacant", "Accompagnateur"}, retireCache);
    // These two columns are hidden but stay authorised, unlike those of the call above, which lose
    // both bits.
    Retirer({ListeImpressionListeAbsence}, {"HeuresAdmistratives", "HeuresAccompagnateur"}, cache);
    Retirer({ListeImpressionClasseGrilleAbsence},
            {"HeuresAdmistratives", "HeuresAccompagnateur", "HeuresAdminEtAccomp", "HeuresPersonnelles",
             "HeuresClasses", "HeuresRemplacees", "Matiere", "Remplacant", "AdonneLieuA"},
            retireCache);
    Retirer({ListeImpressionClasseListeAbsence},
            {"Matiere", "HeuresAdmistratives", "HeuresAccompagnateur", "HeuresAdminEtAccomp", "HeuresPersonnelles",
             "HeuresTotales", "Remplacant", "Accompagnateur"},
            retireCache);
  });

  AvecContexteForce(GO_Conseil, [&] {
    for (auto liste : {ListeImpressionConseilParEleve, ListeImpressionConseilParResponsable}) {
      // The session column is only hidden, whereas the obligation column also loses its
      // authorisation.
      Modifier(liste, "ColConseilSession", false, cache);
      Modifier(liste, "ColConseilObligation", false, retireCache);
    }
  });
}

// An activation setting other than none is enough, even with a single site recorded. Otherwise the
// site table decides, and it needs at least two articles. Without a current base the answer is no.
bool EstMultiSite() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const auto* site = base->FParametresSite;
  if (site && site->GenreActivation() != TypeGenreActivation::Aucune) return true;
  return base->FSite && base->FSite->NombreArticles() > 1;
}

// One active break out of the two, numbered 1 and 2, is enough. A missing base or grid counts as
// none active.
bool InterclasseActif() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const auto* grille = base->FParametresGrille;
  return grille && (grille->InterClasse().GetActive(1) || grille->InterClasse().GetActive(2));
}

// Does nothing while no routine is installed, so the attribute rules can run without a display.
void DemanderRetaillage() {
  if (GRetaillageAffichage) GRetaillageAffichage();
}

// In every context, ORs or clears the attributes of the columns of the lists.
void DansChaqueContexte(std::initializer_list<TypeEnumereListe> AListes, std::string_view ANom, bool AActif,
                        TypeAttributsColonne AAttributs) {
  // The upper bound is included, and the counter is a uint8_t: ContexteMaxCatalogue must stay
  // below 255, or the counter would wrap to 0 and the loop would never end. The context is forced
  // and released once per turn.
  for (uint8_t contexte = GO_PreRentree; contexte <= ContexteMaxCatalogue; ++contexte)
    AvecContexteForce(contexte, [&] {
      for (TypeEnumereListe liste : AListes) Modifier(liste, ANom, AActif, AAttributs);
    });
}

// ACourt and ACleCourt serve only long titles that reuse the short one: CopieCourt takes its
// finished text, MemeCle translates its key again. Key sources go through translation; Texte is
// returned as written. A source of Aucun gives an empty string.
std::string Titre(const TypeTitre& ATitre, bool AGrilleEnHeures, const std::string& ACourt,
                  std::string_view ACleCourt) {
  switch (ATitre.Source) {
    case TypeSourceTitre::Cle: return TexteTraduit(std::string(ATitre.Valeur));
    case TypeSourceTitre::Texte: return std::string(ATitre.Valeur);
    case TypeSourceTitre::MemeCle: return TexteTraduit(std::string(ACleCourt));
    case TypeSourceTitre::CopieCourt: return ACourt;
    case TypeSourceTitre::SelonGrille:
      return TexteTraduit(std::string(AGrilleEnHeures ? ATitre.Valeur : ATitre.ValeurSequences));
    case TypeSourceTitre::Aucun: break;
  }
  return {};
}

}  // namespace

// Hands back the routine that was in place, so the caller can restore it later. Passing null stops
// the re-layout requests.
TRetaillageAffichage InstallerRetaillageAffichage(TRetaillageAffichage ARoutine) {
  return std::exchange(GRetaillageAffichage, ARoutine);
}

// Rebuilds titles and authorisations for the whole catalogue, in a fixed order: titles and a
// general authorisation first, then the fixed rules, then those read from the base. Rules applied
// earlier would be undone by the general authorisation.
void AttribuerLibellesColonnes(bool AGrilleEnHeures) {
  TXiInfosColonne* table = CatalogueColonnes();
  const auto& colonnes = ColonnesParNom();
  TIndexXi* index = table->IndexParCle();
  const uint32_t nombre = index->NombreArticlesIndex();
  // Ranks in the index run from 1 to the count included. A rank is first turned into an article
  // number, which is what Get and ModifierArticle expect.
  for (uint32_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t numero = index->NumeroDuRang(rang);
    // This is a local copy; nothing reaches the table until ModifierArticle at the end of the
    // turn.
    TypeInfosColonne infos = table->Get(numero);
    const auto trouve = colonnes.find(infos.NomColonne);
    // A descriptor whose name belongs to no family keeps its titles, but is still authorised
    // below.
    if (trouve != colonnes.end()) {
      const TypeDefColonne& colonne = *trouve->second;
      // A short title without a source leaves both titles untouched, even if the long one has a
      // source.
      if (colonne.Court.Source != TypeSourceTitre::Aucun) {
        infos.LibelleCourt = Titre(colonne.Court, AGrilleEnHeures, std::string(), {});
        // The last argument is the key the short title really used. For a SelonGrille short title
        // on a grid in sequences that is ValeurSequences, and in all other cases Valeur, so a
        // MemeCle long title translates the same key as the short one.
        infos.LibelleLong = Titre(colonne.Long, AGrilleEnHeures, infos.LibelleCourt,
                                  AGrilleEnHeures || colonne.Court.Source != TypeSourceTitre::SelonGrille
                                      ? colonne.Court.Valeur
                                      : colonne.Court.ValeurSequences);
      }
      // The first course column loses all its attributes and then regains the authorisation just
      // below, so it ends with that single bit before the rules run.
      if (colonne.Nom == FamilleCours[0].Nom) infos.Attributs = 0;
    }
    // Sets the starting point the withdrawal rules rely on. It also erases withdrawals left by an
    // earlier run, but does not bring back a cleared visibility bit.
    infos.Attributs |= AttributColonne(ColAutorise);
    table->ModifierArticle(numero, infos);
  }
  ReglesFixes();
  AppliquerAttributsColonnesSite();
  AppliquerAttributColonneInterclasse();
}

void AttribuerLibellesColonnesSelonBaseCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* grille = base ? base->FParametresGrille : nullptr;
  // The duration is a fraction of a day, so 1/24 is one hour; a half-hour sequence, 1/48, selects
  // the sequence titles. The comparison is exact. Without a base or a grid, the hour titles are
  // used.
  AttribuerLibellesColonnes(!grille || grille->DureeSequence() == 1.0 / 24.0);
}

// Authorisation and visibility move together: going from one site to several shows the columns
// again, and the reverse removes them. The re-layout is requested last, once the attributes are
// final.
void AppliquerAttributsColonnesSite() {
  const bool multiSite = EstMultiSite();
  const TypeAttributsColonne attributs = AttributColonne(ColAutorise) | AttributColonne(ColVisible);
  DansChaqueContexte({ListeAffichageCours, ListeImpressionCours}, "ColCoursSite", multiSite, attributs);
  DansChaqueContexte({ListeAffichageSalle, ListeImpressionSalle}, "ColSalleSite", multiSite, attributs);
  DemanderRetaillage();
}

// Only the course display list is concerned; the print list is not touched.
void AppliquerAttributColonneInterclasse() {
  DansChaqueContexte({ListeAffichageCours}, "ColCoursInterclasse", InterclasseActif(),
                     AttributColonne(ColAutorise) | AttributColonne(ColVisible));
  DemanderRetaillage();
}

void AutoriserColonneGroupeAGenerer(bool AAutoriser) {
  for (uint8_t contexte = GO_PreRentree; contexte <= ContexteMaxCatalogue; ++contexte)
    AvecContexteForce(contexte, [&] {
      for (auto liste : {ListeAffichageCours, ListeImpressionCours}) {
        // The bit is cleared first and set again only on request, so the outcome depends on
        // AAutoriser alone. Visibility is unchanged and no re-layout is requested here.
        Modifier(liste, "ColCoursGroupeAGenerer", false, AttributColonne(ColAutorise));
        if (AAutoriser) Modifier(liste, "ColCoursGroupeAGenerer", true, AttributColonne(ColAutorise));
      }
    });
}

namespace autorisation {

constexpr uint32_t NbColonnesProfesseur = 64;
constexpr uint32_t NbColonnesClasse = 35;

bool Entre(uint32_t APosition, uint32_t ADe, uint32_t AA) { return APosition >= ADe && APosition <= AA; }

// Without a rights object nothing may be seen, and likewise nothing modified in the function
// below.
bool PeutVoir(const TypeReglesColonnes& ARegles, TypeDroitQuoi AQuoi) {
  return ARegles.Droits && ARegles.Droits->PeutVoir(AQuoi);
}
bool PeutModifier(const TypeReglesColonnes& ARegles, TypeDroitQuoi AQuoi) {
  return ARegles.Droits && ARegles.Droits->PeutModifier(AQuoi);
}

// Aucun means that the mode has no say over the column: Autoriser then leaves its attributes as
// they are.
enum class TypeEnsembleColonne : uint8_t { Aucun, Optimisation, Travail };

// Positions 0 to 5, 7 to 10, 33, 34, 37 to 54, 56 and 61 to 63 belong to no set. Position 57 joins
// the working set only in the display list and with the right to modify it; otherwise it is left
// alone, not withdrawn.
TypeEnsembleColonne EnsembleProf(uint32_t APosition, uint8_t AListe, const TypeReglesColonnes& ARegles) {
  if (Entre(APosition, 11, 17) || Entre(APosition, 58, 60)) return TypeEnsembleColonne::Optimisation;
  if (APosition == 6 || Entre(APosition, 18, 32) || APosition == 35 || APosition == 36 || APosition == 55)
    return TypeEnsembleColonne::Travail;
  if (APosition == 57 && AListe == ListeAffichageProf && PeutModifier(ARegles, DroitDeColonneProfesseur(APosition)))
    return TypeEnsembleColonne::Travail;
  return TypeEnsembleColonne::Aucun;
}

TypeEnsembleColonne EnsembleClasse(uint32_t APosition, uint8_t AListe, const TypeReglesColonnes& ARegles) {
  if (Entre(APosition, 15, 22) || Entre(APosition, 30, 32)) return TypeEnsembleColonne::Optimisation;
  if (Entre(APosition, 2, 10) || APosition == 13 || APosition == 14 || APosition == 23)
    return TypeEnsembleColonne::Travail;
  if (APosition == 29 && AListe == ListeAffichageClasse && PeutModifier(ARegles, DroitDeColonneClasse(APosition)))
    return TypeEnsembleColonne::Travail;
  // With a single establishment this column falls into no set, so its existing authorisation is
  // kept instead of being cleared.
  if (APosition == 28 && ARegles.MultiEtablissement) return TypeEnsembleColonne::Travail;
  return TypeEnsembleColonne::Aucun;
}

// Steps 2 and 3 of a column whose set is known; AExceptions tells whether an authorised column stays so.
template <class F>
void Autoriser(uint8_t AListe, const std::string& ANom, TypeEnsembleColonne AEnsemble, bool AModeOptimisation,
               F AExceptions) {
  TXiInfosColonne* table = CatalogueColonnes();
  const uint32_t numero = table->NumeroDe(GO_ZYVAnnuel, AListe, ANom);
  // Number 0 means the list has no such column in the annual context, the only one handled here.
  // The test on Aucun must come before the comparison below, which would otherwise take it for a
  // working column.
  if (numero == 0 || AEnsemble == TypeEnsembleColonne::Aucun) return;
  TypeInfosColonne infos = table->Get(numero);
  // True when set and mode agree: an optimisation column in optimisation mode, or a working column
  // outside it. Switching the mode therefore swaps the two sets.
  const bool montre = (AEnsemble == TypeEnsembleColonne::Optimisation) == AModeOptimisation;
  const TypeAttributsColonne bit = AttributColonne(ColAutorise);
  // The exceptions are consulted only for a column the mode shows, so they can withhold an
  // authorisation but never grant one against the mode.
  if (montre && AExceptions())
    infos.Attributs |= bit;
  else
    infos.Attributs &= static_cast<TypeAttributsColonne>(~bit);
  table->ModifierArticle(numero, infos);
}

}  // namespace autorisation

using namespace autorisation;

// Fills in what comes from the options, the rights and the current base. The display modes are not
// set here and remain for the caller to choose. The rights pointer is stored as is, so the object
// must outlive the rules; null means no rights.
TypeReglesColonnes ReglesColonnesCourantes(IDroitDeZYV* ADroits) {
  TypeReglesColonnes regles;
  regles.Debug = OptionsExpertCourantes.Debug;
  regles.Droits = ADroits;
  if (TBaseXiZYV* base = BaseZyvCourante()) {
    regles.GestionParEleves = base->FParametresConfiguration && base->FParametresConfiguration->GestionParEleves();
    regles.MultiEtablissement = EstMultiEtablissement(base);
  }
  return regles;
}

void AutoriserColonneProf(uint32_t APosition, uint8_t AListe, const TypeReglesColonnes& ARegles) {
  Autoriser(AListe, NomColonneProfesseur(APosition), EnsembleProf(APosition, AListe, ARegles),
            ARegles.ModeOptimisationProfesseurs, [&] {
              // Position 36 also needs the right to see it, and 58 to 60 appear only in debug and
              // in the display list. All of these still have to pass the mode test first.
              if (APosition == 36) return PeutVoir(ARegles, DroitDeColonneProfesseur(APosition));
              if (Entre(APosition, 58, 60)) return ARegles.Debug && AListe == ListeAffichageProf;
              return true;
            });
}

void AutoriserColonneClasse(uint32_t APosition, uint8_t AListe, const TypeReglesColonnes& ARegles) {
  Autoriser(AListe, NomColonneClasse(APosition), EnsembleClasse(APosition, AListe, ARegles),
            ARegles.ModeOptimisationClasses, [&] {
              // Position 2 and the pair 3 and 4 exclude each other. When pupils are managed
              // individually and the user may see them, 3 and 4 are offered and 2 is withdrawn; if
              // either condition fails, it is the reverse.
              const bool parEleves = ARegles.GestionParEleves && PeutVoir(ARegles, TypeDroitQuoi::DQ_Eleve);
              if (APosition == 2 && parEleves) return false;
              if ((APosition == 3 || APosition == 4) && !parEleves) return false;
              if (Entre(APosition, 30, 32)) return ARegles.Debug && AListe == ListeAffichageClasse;
              return true;
            });
}

// Mode 0 handles the teacher lists and mode 2 the class lists, display and print alike. Any other
// mode changes nothing unless ATout is set, which handles both families.
void AutoriserColonnesListesRessources(bool ATout, const TypeReglesColonnes& ARegles) {
  if (ARegles.ModeListesRessources == 0 || ATout)
    for (uint8_t liste : {uint8_t{ListeAffichageProf}, uint8_t{ListeImpressionProf}})
      for (uint32_t position = 0; position < NbColonnesProfesseur; ++position)
        AutoriserColonneProf(position, liste, ARegles);
  if (ARegles.ModeListesRessources == 2 || ATout)
    for (uint8_t liste : {uint8_t{ListeAffichageClasse}, uint8_t{ListeImpressionClasse}})
      for (uint32_t position = 0; position < NbColonnesClasse; ++position)
        AutoriserColonneClasse(position, liste, ARegles);
}

void AutoriserColonnesEffectifsGroupes(const TypeReglesColonnes& ARegles) {
  AutoriserColonnesListesRessources(false, ARegles);
  // One right governs the three headcount columns of the group display list. Without a rights
  // object it is false, and the columns are withdrawn.
  const bool voit = PeutVoir(ARegles, TypeDroitQuoi::DQ_Eleve);
  TXiInfosColonne* table = CatalogueColonnes();
  for (const char* nom : {"ColGroupeEffSaisi", "ColGroupeEffCalcule", "ColGroupeEff"}) {
    const uint32_t numero = table->NumeroDe(GO_ZYVAnnuel, ListeAffichageGroupe, nom);
    if (numero == 0) continue;
    TypeInfosColonne infos = table->Get(numero);
    const TypeAttributsColonne bit = AttributColonne(ColAutorise);
    infos.Attributs = voit ? (infos.Attributs | bit) : (infos.Attributs & static_cast<TypeAttributsColonne>(~bit));
    table->ModifierArticle(numero, infos);
  }
  // Comes last, so that the displays are reloaded with the authorisations just written.
  RechargerAffichagesEffectifsGroupes();
}

}  // namespace nv
