// The GEP export assistant's steps and navigation (assistant_gep.h).
#include "exchange/transfert/assistant_gep.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"

namespace nv {

namespace {

namespace fs = std::filesystem;
using F = TFenetre;
using B = TypeGenreBoutonEtape;

// Process-wide choice, which the checks' view reports through RenommerGroupes; EcrireFichiers sets
// it for the length of one writing and then puts it back.
bool GRenommerGroupes = false;

std::string T(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

std::string Logiciel() { return ChaineImportExport(0); }

std::string InterrompreExport() {
  return T("FicEtGepInterrompreExportVers", "Interrompre l'export vers") + " " + Logiciel();
}

bool EstDossier(const std::string& AChemin) {
  // The error_code overload keeps an unreadable path from throwing; it then counts as no folder.
  std::error_code e;
  return !AChemin.empty() && fs::is_directory(AChemin, e);
}

// The sub-folders of a folder, in name order; none when it cannot be read.
std::vector<std::string> SousDossiers(const std::string& ADossier) {
  std::vector<std::string> noms;
  std::error_code e;
  fs::directory_iterator it(ADossier, e), fin;
  for (; !e && it != fin; it.increment(e)) {
    std::error_code f;
    // is_directory follows links, hence the separate test that leaves symbolic links out.
    if (it->is_directory(f) && !it->is_symlink(f)) noms.push_back(it->path().filename().string());
  }
  // Directory order is unspecified; sorting makes the first match in
  // ControleExistanceEtablissement the same on each run.
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::string AvecBarre(std::string ADossier) {
  // An empty path stays empty instead of becoming the root.
  if (!ADossier.empty() && ADossier.back() != '/') ADossier += '/';
  return ADossier;
}

std::string ValeurOuDefaut(const char* ANom, const char* ADefaut) {
  const std::string v = LireValeurSession(ANom);
  // The slash added here matters later: folder names are appended directly to these paths, and
  // EcrireSiAccessible compares FDossierCourant with Amovible as plain text.
  return AvecBarre(v.empty() ? ADefaut : v);
}

}  // namespace

bool RenommerGroupesEnvoyes() { return GRenommerGroupes; }
void SetRenommerGroupesEnvoyes(bool AValeur) { GRenommerGroupes = AValeur; }

TypeDossiersGEP TypeDossiersGEP::ParDefaut() {
  // Repli, the folder used when a search fails, is not read from the session here.
  TypeDossiersGEP d;
  d.Machine = ValeurOuDefaut("DossierGEPMachine", "/opt/GEP/");
  d.AutreDisque = ValeurOuDefaut("DossierGEPAutreDisque", "/mnt/GEP/");
  d.Reseau = ValeurOuDefaut("DossierGEPReseau", "/srv/commun/GEP/");
  d.Amovible = ValeurOuDefaut("DossierGEPAmovible", "/media/");
  return d;
}

std::string ControleExistanceEtablissement(const std::string& ARacine, const std::vector<std::string>& ANoms,
                                           const std::string& ARepli) {
  // The first name made of seven digits and a closing non-digit wins, so the order of ANoms
  // decides between several. "0750001A" under "/opt/GEP" gives "/opt/GEP/0750001A/"; "07500012"
  // and "AS24" are passed over. With no match ARepli comes back unchanged.
  for (const std::string& nom : ANoms) {
    if (nom.size() != 8) continue;
    const bool chiffres = std::all_of(nom.begin(), nom.begin() + 7, [](char c) { return c >= '0' && c <= '9'; });
    if (chiffres && !(nom[7] >= '0' && nom[7] <= '9')) return AvecBarre(ARacine) + nom + "/";
  }
  return ARepli;
}

// The checks' view while the assistant runs them, the operator's boxes forwarded.
class TEtapeGep::TVue : public IVueTransfertGEP {
 public:
  // Holds only a reference: the assistant owns this view through FVue and so outlives it.
  explicit TVue(TEtapeGep& AAssistant) : A(AAssistant) {}
  // Answers false once EcrireFichiers or FormClose has cleared FControles.
  bool ModeAssistant() const override { return A.FControles; }
  void AjouterNonConforme(TypeControleGEP AControle, uint32_t ANumero) override {
    TCardinalDynArray& t = Table(AControle);
    // Keeps the table sorted and without duplicates: into {3, 7}, 5 gives {3, 5, 7} and a second 7
    // changes nothing. The counts shown are therefore numbers of distinct resources.
    const auto place = std::lower_bound(t.begin(), t.end(), ANumero);
    if (place == t.end() || *place != ANumero) t.insert(place, ANumero);
  }
  void AfficherNombreNonConformes(TypeControleGEP AControle) override {
    // The control's name is built from a prefix and a suffix, for example "EditMatNonConf", one of
    // the names ControleDeConformite resets and copies.
    A.SetTexte(Nom(AControle, "Edit"), std::to_string(Table(AControle).size()));
  }
  void DeplacerJauge(TypeControleGEP AControle, uint32_t APourcentage) override {
    // Indexed by the enum's value, so the order must stay subjects, teachers, classes, here and in
    // Nom.
    static const char* const jauges[] = {"ControleMat", "ControleProfesseur", "ControleCla"};
    A.SetJauge(jauges[static_cast<size_t>(AControle)], APourcentage);
  }
  void Alerte(const std::string& AMessage, const std::string& ATitre) override {
    A.FOperateur.Alerte(AMessage, ATitre);
  }
  bool AssistantOuvert() const override { return A.FOuvert; }
  bool RenommerGroupes() const override { return RenommerGroupesEnvoyes(); }
  void Information(const std::string& AMessage) override { A.FOperateur.Information(AMessage); }
  bool Question(const std::string& AMessage) override { return A.FOperateur.Question(AMessage); }
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override {
    A.FOperateur.Patienter(ATexte, ATraitement);
  }
  static std::string Nom(TypeControleGEP AControle, const char* APrefixe) {
    static const char* const noms[] = {"MatNonConf", "ProNonConf", "ClaNonConf"};
    return std::string(APrefixe) + noms[static_cast<size_t>(AControle)];
  }

 private:
  TCardinalDynArray& Table(TypeControleGEP AControle) {
    // Classes take every value that is neither of the first two.
    return AControle == TypeControleGEP::ControleMatieres      ? A.FMatieres
           : AControle == TypeControleGEP::ControleProfesseurs ? A.FProfesseurs
                                                               : A.FClasses;
  }
  TEtapeGep& A;
};

TEtapeGep::TEtapeGep(IBaseAssistantGEP& ABase, IVueTransfertGEP& AOperateur, TypeDossiersGEP ADossiers)
    : FBase(ABase), FOperateur(AOperateur), FVue(std::make_unique<TVue>(*this)), FDossiers(std::move(ADossiers)) {
  // The order matters: DefinirAffichages copies the pages that DefinirPages has registered and
  // adds their callbacks.
  DefinirPages();
  DefinirAffichages();
  DefinirActions();
  // FormCreate.
  FPlusieursEtablissements = FBase.PlusieursEtablissements();
  if (FBase.VersionGEP13()) {
    SetTexte("Label135", "ZYV va écrire 8 fichiers Y*.DBF pour le transfert vers GEP :");
    SetTexte("Label28", "Y_SAL.DBF, Y_PPD.DBF, Y_VSD.DBF.");
    SetTexte("Label31", "Y_SAL.DBF, Y_PPD.DBF, Y_VSD.DBF.");
  }
  Bouton(B::Suivant) = {T("FicEtGepSuivant", "&Suivant >"), true, true};
  // Back starts hidden and is brought in by BoutonsEcriture, once a destination folder is being
  // chosen.
  Bouton(B::Retour) = {T("FicEtGepRetour", "< &Retour"), false, true};
  Bouton(B::Fermer) = {T("FicEtGepFermer", "&Fermer"), true, true};
  PlacerBoutons({B::Suivant, B::Fermer});
  SetTexte("Label107", "(" + std::to_string(FBase.NombreSemainesAnnee()) + " dans votre cas)");
  // Seeds the operator's choice with the process-wide setting; EcrireFichiers later makes
  // FModifieOui the setting for the writing.
  FModifieOui = RenommerGroupesEnvoyes();
}

void TEtapeGep::DefinirPages() {
  CouleurFond = 0x008080;
  CouleurSelection = 0x000000;
  DefinirEtapes("LES ETAPES", {{1, "1. Contrôle du nombre  de semaines"},
                               {2, "2. Contrôle des cours  non transférables"},
                               {3, "3. Contrôle des dates de vos fichiers GEP"},
                               {4, "4. Contrôle des  ressources"},
                               {5, "5. Conformité aux MEF"},
                               {6, "6. Vérification des noms de groupes et salles"},
                               {7, "7. Où est GEP?"},
                               {8, "8. Choix du répertoire de destination"},
                               {9, "9. Ecriture des fichiers Y*.DBF pour GEP "}});
  // Etape ties a panel to an entry of the list above; several panels may share one step, and the
  // opening panel's 0 matches none of them.
  struct TDef {
    F Fenetre;
    const char* Nom;
    uint16_t Etape;
    const char* Titre;
  };
  static const TDef pages[] = {
      {F::P0A, "_0A", 0, "ATTENTION : TRAVAILLEZ SUR UNE COPIE DE VOTRE BASE"},
      {F::P1A, "_1A", 1, "ETAPE 1 . CONTROLE DU NOMBRE DE SEMAINES"},
      {F::P2A, "_2A", 2, "ETAPE 2 . CONTROLE DES COURS"},
      {F::P2B, "_2B", 2, "ETAPE 2 . CONTROLE DES COURS"},
      {F::P2C, "_2C", 2, "ETAPE 2 . CONTROLE DES ALTERNANCES"},
      {F::P2D, "_2D", 2, "ETAPE 2 . CONTROLE DES ALTERNANCES"},
      {F::P3A, "_3A", 3, "ETAPE 3.  CONTROLE DES DATES DES FICHIERS GEP"},
      {F::P4A, "_4A", 4, "ETAPE 4. CONTROLES DE CONFORMITE"},
      {F::P4B, "_4B", 4, "Procédure stoppée!"},
      {F::P5A, "_5A", 5, "ETAPE 5. CONTROLE DE CONFORMITE AUX MEF"},
      {F::P6A, "_6A", 6, "ETAPE 6. VERIFICATION DES NOMS DES GROUPES"},
      {F::P6B, "_6B", 6, "ETAPE 6. VERIFICATION DES NOMS DES GROUPES"},
      {F::P6C, "_6C", 6, "ETAPE 6. LISTE DES NOMS MODIFIES"},
      {F::P7A, "_7A", 7, "ETAPE 7. OU SE TROUVE L'APPLICATION GEP?"},
      {F::P8A, "_8A", 8, "ETAPE 8. CHOIX DU REPERTOIRE DE DESTINATION"},
      {F::P8B, "_8B", 8, "ETAPE 8. CHOIX DU REPERTOIRE DE DESTINATION"},
      {F::P8C, "_8C", 8, "ETAPE 8. CHOIX DU REPERTOIRE DE DESTINATION"},
      {F::P9A, "_9A", 9, "ETAPE 9. ECRITURE DES FICHIERS Y*.DBF"},
  };
  for (const TDef& d : pages) {
    TypePageEtape p;
    p.Valeur = ValeurFenetre(d.Fenetre);
    p.Nom = d.Nom;
    p.Etape = d.Etape;
    p.Titre = d.Titre;
    AjouterPage(std::move(p));
  }
}

void TEtapeGep::DefinirAffichages() {
  // The showing of each panel.
  const auto quand = [this](F AFenetre, std::function<void()> AQuoi) {
    // The page is copied, given its callback and registered again under the same value. It must
    // already exist, since the lookup's result is dereferenced directly.
    TypePageEtape p = *Page(ValeurFenetre(AFenetre));
    p.AuAffichage = std::move(AQuoi);
    AjouterPage(std::move(p));
  };
  // A callback that runs a check can move on to another panel by itself, so one showing can nest
  // others: equal week counts lead from P1A to P2A, whose check without a finding leads to P2C,
  // and so on. The result panels P2B, P2D, P4B, P6B and P6C have no callback and are reached
  // through MontrerPanel.
  quand(F::P1A, [this] { ControleDuNombreDeSemaines(); });
  quand(F::P2A, [this] {
    FBase.EtablirCorrespondances();
    ControleDesCoursComplexes();
  });
  quand(F::P2C, [this] { ControleDesCoursSansAlternance(); });
  quand(F::P4A, [this] {
    ControleDeConformite();
    // Runs after the check has returned, even if that check already moved on to P5A. Counts are
    // written with std::to_string, so comparing with "0" is enough to detect zero.
    FComptesEnAlerte.clear();
    for (const char* c :
         {"EditMatNonConf", "EditProNonConf", "EditClaNonConf", "NbMatNonConf", "NbProNonConf", "NbClaNonConf"})
      if (Texte(c) != "0") FComptesEnAlerte.emplace_back(c);
  });
  quand(F::P5A, [this] { ControleDesCoursNonConformesAuxMEFS(); });
  quand(F::P6A, [this] {
    // Cleared first, because the check called below sets its own action. P6A serves twice, for the
    // groups and then for the rooms, as FPhaseSalles tells.
    SetActionSuivant(0);
    if (FPhaseSalles)
      ControleDesNomsDeSalles();
    else
      ControleDesNomsDeGroupes();
  });
  // Next then leads to ChoixCheminApplication, which acts on FChoixGep.
  quand(F::P7A, [this] { SetActionSuivant(4); });
  quand(F::P9A, [this] {
    // Each destination panel has its own label, filled by SetDossierListe; TDirLabel serves both
    // the machine and the other disk.
    SetTexte("ChemRep", FChoixGep == TypeChoixGep::Reseau          ? Texte("Label164")
                        : FChoixGep == TypeChoixGep::PasAccessible ? Texte("Label143")
                                                                   : Texte("TDirLabel"));
    // After the writing there is no way back or on: only the closing button stays, reworded.
    Bouton(B::Retour).Visible = false;
    Bouton(B::Suivant).Visible = false;
    Bouton(B::Fermer).Texte = T("FicEtGepTerminer", "&Terminer");
    PlacerBoutons({B::Fermer});
  });
}

void TEtapeGep::DefinirActions() {
  SetDernierPanel(ValeurFenetre(F::P9A));
  // These numbers are the ones the checks and panels give to SetActionSuivant, so both sides must
  // change together.
  DefinirAction(1, [this] { ExtraireLesCoursACorriger(); });
  DefinirAction(2, [this] { ExtraireLesDonneesNonConformes(); });
  DefinirAction(3, [this] { ControleDesSalles_OuEstLApplication(); });
  DefinirAction(4, [this] { ChoixCheminApplication(); });
  DefinirAction(5, [this] { EcrireFichiers(); });
  DefinirAction(6, [this] { EcrireSiAccessible(); });
  DefinirAction(7, [this] {
    // The extraction comes before Fermer, since closing ends the work on FBase through FormClose;
    // the list is displayed last.
    FBase.ExtraireCours(FCoursACorriger, true);
    Fermer();
    FBase.Afficher("ZYVANNUEL", "COURS", "LISTE");
  });
  DefinirAction(8, [this] {
    Fermer();
    FBase.Afficher("GEP", "SERV", "LISTE");
  });
  // Leads from a destination panel back to the choice of location. Showing P7A sets action 4
  // again, and Next needs its wording back because BoutonsEcriture changed it.
  SetOnRetour([this] {
    SetPanelCourant(ValeurFenetre(F::P7A));
    Bouton(B::Retour).Visible = false;
    Bouton(B::Suivant) = {T("FicEtGepSuivant", "&Suivant >"), true, true};
    PlacerBoutons({B::Suivant, B::Fermer});
    AffichePanel(F::P7A);
  });
  SetOnFermeture([this] { FormClose(); });
}

// The closing callback uses FBase, which must therefore outlive the assistant; the declaration
// order in LancerAssistantGEP ensures it.
TEtapeGep::~TEtapeGep() { Fermer(); }

void TEtapeGep::SetModeExport(TypeModeImportExport AValeur) {
  // Setting the mode already held leaves the texts as they are.
  if (AValeur == FModeExport) return;
  FModeExport = AValeur;
  // The name comes from ChaineImportExport and not from AValeur; LancerAssistantGEP sets the
  // shared mode before it calls this method.
  const std::string l = Logiciel();
  SetTexte("Caption", l + " " + T("FicEtGepPlusFacileAvecZyV", "plus facile avec ZYV"));
  SetTexte("Label0A02",
           T("FicEtGepProcedureTransfertVers", "La procédure de transfert vers") + " " + l + " " +
               T("FicEtGepAssistantPeutModifier", "est délicate : l'assistant peut modifier") + " " +
               T("FicEtGepCoursSimplesPourEtreTransferables", "vos cours pour les rendre simples et transférables."));
  SetTexte("Label0A03", T("FicEtGepVousPourrezEtreAmeneCasEcheantSupprimerDeBase",
                          "Vous pourrez être amené le cas échéant à supprimer de votre base") +
                            " " +
                            T("FicEtGepCoursHEnsQuiNeDoiventPasEtreTransferesDans",
                              "les cours hors enseignement qui ne doivent pas être transférés dans") +
                            " " + l + ".");
  SetTexte("Label0A04", T("FicEtGepPourLeTransfertVers", "Pour le transfert vers") + " " + l +
                            T("FicEtGepUtilisezVotreCopieDeBase", ", utilisez une copie de votre base."));
}

void TEtapeGep::FormShow() { AffichePanel(F::P0A); }

void TEtapeGep::Interrompre() {
  // Shared by the checks that found something: the closing button now speaks of interrupting the
  // export, and Back is not offered. The caller sets the action and the wording of Next itself.
  Bouton(B::Fermer).Texte = InterrompreExport();
  PlacerBoutons({B::Suivant, B::Fermer});
}

void TEtapeGep::ControleDuNombreDeSemaines() {
  // Equal counts need no answer from the operator, so the assistant goes straight on; otherwise
  // P1A stays and Next performs action 8.
  if (!FBase.SemainesDifferentes()) {
    AffichePanel(F::P2A);
    return;
  }
  SetTexte("Panel3", "Le nombre de semaines d'ZYV est différent de celui de GEP");
  SetVisible("Panel3", true);
  SetActionSuivant(8);
  Bouton(B::Suivant).Texte = "Modifier le nombre de semaines";
  Interrompre();
}

void TEtapeGep::ControleDesCoursComplexes() {
  SetNiveau(2);
  // FCoursACorriger is shared by the three course checks and by the extractions, so each check
  // empties it first; it then holds only the findings of the latest one.
  FCoursACorriger.clear();
  FBase.CoursComplexes(FCoursACorriger, [this](uint32_t p) { SetJauge("ControleCoursComplexes1A", p); });
  if (FCoursACorriger.empty()) {
    AffichePanel(F::P2C);
    return;
  }
  MontrerPanel(F::P2B);
  SetTexte("CoursNonTransferables",
           T("FicEtGepVotreBaseComporte", "Votre base comporte") + " " + std::to_string(FCoursACorriger.size()) + " " +
               T("FicEtGepCoursNonTransferablesDans", "cours non transférables dans") + " " + Logiciel());
  SetActionSuivant(1);
  Bouton(B::Suivant).Texte = T("FicEtGepExtraireCoursNonTransferables", "Extraire les cours non transférables");
  Interrompre();
}

void TEtapeGep::ControleDesCoursSansAlternance() {
  FCoursACorriger.clear();
  FBase.CoursSansAlternance(FCoursACorriger, [this](uint32_t p) { SetJauge("ControleCoursSansAlternance1C", p); });
  if (!FCoursACorriger.empty()) {
    MontrerPanel(F::P2D);
    SetTexte("CoursSansAlternance", T("FicEtGepVotreBaseComporte", "Votre base comporte") + " " +
                                        std::to_string(FCoursACorriger.size()) + " " +
                                        T("FicEtGepCoursSansAlternanceDOncNonTransferablesDans",
                                          "cours sans alternance donc non transférables dans") +
                                        " " + Logiciel());
    // Action 7 extracts the same list as action 1, but passes true to ExtraireCours where action 1
    // passes false.
    SetActionSuivant(7);
    Bouton(B::Suivant).Texte =
        T("FicEtGepExtraireCoursNonTransferablesAlternances", "Extraire les cours sans alternance");
    Interrompre();
    return;
  }
  std::string date;
  // Reached only when no course was found above. A false answer shows the date it supplied on P3A;
  // a true one skips that panel.
  if (!FBase.FichiersNationauxDuJour(date)) {
    SetTexte("DatedeGep", date);
    AffichePanel(F::P3A);
  } else {
    AffichePanel(F::P4A);
  }
}

void TEtapeGep::ControleDeConformite() {
  const std::array<uint32_t, 3> nombres = FBase.NombresRessources();
  // The Nb controls hold the totals from NombresRessources, the Edit controls the numbers that
  // fail the check.
  SetTexte("NbMatNonConf", std::to_string(nombres[0]));
  SetTexte("NbProNonConf", std::to_string(nombres[1]));
  SetTexte("NbClaNonConf", std::to_string(nombres[2]));
  // Reset before the check, because the view rewrites a count only when AfficherNombreNonConformes
  // is called for it.
  for (const char* c : {"EditMatNonConf", "EditProNonConf", "EditClaNonConf"}) SetTexte(c, "0");
  // The view inserts into these tables, so leftovers from an earlier showing would count as new
  // findings.
  FMatieres.clear();
  FProfesseurs.clear();
  FClasses.clear();
  // The results come back through FVue, which fills the three tables, and not as a return value.
  FBase.ControlerConformite(*FVue);
  if (FMatieres.empty() && FProfesseurs.empty() && FClasses.empty()) {
    AffichePanel(F::P5A);
    return;
  }
  MontrerPanel(F::P4B);
  // P4B has its own copies of the controls, named with a final 1: the text of "EditMatNonConf"
  // goes to "EditMatNonConf1".
  for (const char* c :
       {"EditMatNonConf", "EditProNonConf", "EditClaNonConf", "NbMatNonConf", "NbProNonConf", "NbClaNonConf"})
    SetTexte(std::string(c) + "1", Texte(c));
  SetActionSuivant(2);
  Bouton(B::Suivant).Texte =
      T("FicEtGepExtraireToutesDonneesNonConformes", "Extraire toutes les données non conformes");
  Interrompre();
}

void TEtapeGep::ControleDesCoursNonConformesAuxMEFS() {
  SetTexte("Label99", T("FicEtGepControleEnCours", "Contrôle en cours..."));
  // P5A shows both the progress and the outcome, so the outcome's part stays hidden until there
  // are findings.
  SetVisible("MefPanel", false);
  FCoursACorriger.clear();
  FBase.CoursNonConformesMEF(FCoursACorriger, [this](uint32_t p) { SetJauge("ControleCoursMefs", p); });
  if (FCoursACorriger.empty()) {
    AffichePanel(F::P6A);
    return;
  }
  SetTexte("Label99", T("FicEtGepControleTermine", "Contrôle terminé"));
  SetVisible("MefPanel", true);
  SetTexte("CoursNonTransferablesMef", T("FicEtGepVotreBaseComporte", "Votre base comporte") + " " +
                                           std::to_string(FCoursACorriger.size()) + " " +
                                           T("FicEtGepCoursNonConformesAuxMEF", "cours non conformes aux MEF"));
  SetActionSuivant(1);
  Bouton(B::Suivant).Texte = T("FicEtGepExtraireCoursNonConformes", "Extraire les cours non conformes");
  Interrompre();
}

void TEtapeGep::ControleDesNomsDeGroupes() {
  FModifies = FBase.GroupesRenommes();
  // Set before the test, so that Next on the result panel continues with the same method that is
  // called directly when no group was renamed.
  SetActionSuivant(3);
  if (FModifies.empty()) {
    ControleDesSalles_OuEstLApplication();
    return;
  }
  MontrerPanel(F::P6B);
  SetTexte("NomsModifies", T("FicEtGepNBNomsGroupesModifies", "Nombre de noms de groupes modifiés :") + " " +
                               std::to_string(FModifies.size()));
  SetTexte("Button5", T("FicEtGepAfficherGroupesModifies", "Afficher les groupes modifiés"));
}

void TEtapeGep::ControleDesNomsDeSalles() {
  FModifies = FBase.SallesRenommees();
  SetActionSuivant(3);
  // No further phase follows the rooms, so without a renamed room the path leads directly to the
  // choice of location.
  if (FModifies.empty()) {
    AffichePanel(F::P7A);
    return;
  }
  MontrerPanel(F::P6B);
  SetTexte("NomsModifies", T("FicEtGepNBNomsSallesModifies", "Nombre de noms de salles modifiés :") + " " +
                               std::to_string(FModifies.size()));
  // P6B also serves the groups, so its labels are rewritten for the rooms here.
  SetTexte("L4B1", T("FicEtGepEtape5VerifNomsSalles", "Vérification des noms de salles"));
  SetTexte("L4B2", Logiciel() + " " + T("FicEtGepAccepteQueNomsDeSallesDe", "n'accepte que des noms de salles de") +
                       " 5 " + T("FicEtGepCaracteresMax", "caractères maximum"));
  SetTexte("L4B3", T("FicEtGepVerifTousLesNomsDesSalles", "Vérifiez tous les noms des salles"));
  SetTexte("Button5", T("FicEtGepAfficherSallesModifiees", "Afficher les salles modifiées"));
}

void TEtapeGep::ControleDesSalles_OuEstLApplication() {
  if (!FPhaseSalles) {
    // Must be set before P6A is shown, since its callback reads it: left false, the group check
    // would run again and, with no group renamed, come back here without end. The second call
    // finds it true and goes on to P7A.
    FPhaseSalles = true;
    AffichePanel(F::P6A);
    SetTexte("L4A1", T("FicEtGepEtape5VerifNomsSalles", "Vérification des noms de salles"));
    SetTexte("L4A2", Logiciel() + " " + T("FicEtGepAccepteQueNomsDeSallesDe", "n'accepte que des noms de salles de") +
                         " 5 " + T("FicEtGepCaracteresMax", "caractères maximum"));
    SetTexte("L4A3", T("FicEtGepVerifTousLesNomsDesSalles", "Vérifiez tous les noms des salles"));
    return;
  }
  AffichePanel(F::P7A);
}

void TEtapeGep::Button5Click() {
  MontrerPanel(F::P6C);
  FModifies = FPhaseSalles ? FBase.SallesRenommees() : FBase.GroupesRenommes();
  if (!FPhaseSalles) {
    // For groups the panel offers the renaming choice, starting from the current setting.
    FModifieOui = RenommerGroupesEnvoyes();
    return;
  }
  // The yes or no choice concerns the groups' names, so it is hidden for the rooms.
  SetVisible("Label131", false);
  SetVisible("BoutonModifieOui", false);
  SetVisible("BoutonModifieNon", false);
  SetTexte("Label129", T("FicEtGepEtape4VerifNomsSalles", "Vérification des noms de salles"));
  SetTexte("Label130", T("FicEtGepListeNomsSallesModifiees", "Liste des noms de salles modifiés"));
}

std::pair<std::string, std::string> TEtapeGep::EntetesGrille() const {
  return {FPhaseSalles ? T("FicEtGepNomsSallesDeZyV", "Noms des salles de ZYV")
                       : T("FicEtGepNomsGroupesDeZyV", "Noms des groupes de ZYV"),
          T("FicEtGepNomsRenvoyesDans", "Noms renvoyés dans") + " " + Logiciel()};
}

std::string TEtapeGep::OuvrirDossierGEP(const std::string& ARacine) {
  const std::string retenu = FBase.CheminBaseGEPRetenu();
  // A remembered folder that still exists wins over any search.
  if (EstDossier(retenu)) return AvecBarre(retenu);
  const std::string racine = EstDossier(ARacine) ? ARacine : FDossiers.Repli;
  // With racine "/opt/GEP/", a sub-folder "0750001A" and "24" from AnneeCourte(), the candidate is
  // "/opt/GEP/0750001A/AS24/". Without such a sub-folder the search starts from Repli instead. A
  // candidate that does not exist gives Repli itself.
  const std::string etablissement = ControleExistanceEtablissement(racine, SousDossiers(racine), FDossiers.Repli);
  const std::string annee = etablissement + "AS" + FBase.AnneeCourte() + "/";
  return EstDossier(annee) ? annee : FDossiers.Repli;
}

void TEtapeGep::ChoixCheminApplication() {
  const std::string asxx = "/AS" + FBase.AnneeCourte();
  // P8A serves both the machine and the other disk; the two other choices replace it.
  F panneau = F::P8A;
  switch (FChoixGep) {
    case TypeChoixGep::Machine:
    case TypeChoixGep::AutreDisque: {
      const bool machine = FChoixGep == TypeChoixGep::Machine;
      const std::string racine = machine ? FDossiers.Machine : FDossiers.AutreDisque;
      SetTexte("Label146", asxx);
      SetTexte("DisqueGep1", Logiciel() + " " +
                                 (machine ? T("FicEtGepSurMemeMachine", "est installé sur cette machine")
                                          : T("FicEtGepMaisSureUnAutreDisque", "est installé sur un autre disque")));
      SetTexte("DisqueGep2", racine);
      SetDossierListe(1, OuvrirDossierGEP(racine));
      SetActionSuivant(5);
      break;
    }
    case TypeChoixGep::Reseau:
      panneau = F::P8B;
      SetTexte("Label159", asxx);
      SetDossierListe(2, OuvrirDossierGEP(FDossiers.Reseau));
      SetActionSuivant(5);
      break;
    case TypeChoixGep::PasAccessible: {
      panneau = F::P8C;
      const std::string retenu = FBase.CheminBaseGEPRetenu();
      // No search by establishment or year here: the remembered folder if it exists, else the root
      // Amovible. Action 6 adds an accessibility test before the writing.
      SetDossierListe(3, EstDossier(retenu) ? AvecBarre(retenu) : FDossiers.Amovible);
      SetActionSuivant(6);
      break;
    }
  }
  BoutonsEcriture();
  // The action is saved and set again, so that whatever the showing of the panel does to it, Next
  // still starts the writing.
  const int32_t action = ActionSuivant();
  AffichePanel(panneau);
  SetActionSuivant(action);
}

void TEtapeGep::BoutonsEcriture() {
  Bouton(B::Fermer).Texte = T("FicEtGepFermer", "&Fermer");
  Bouton(B::Suivant) = {T("FicEtGepEcrireLesFichiersDBF", "&Ecrire les fichiers DBF"), true, true};
  Bouton(B::Retour).Visible = true;
  PlacerBoutons({B::Suivant, B::Retour, B::Fermer});
}

void TEtapeGep::SetDossierListe(int32_t AListe, const std::string& ADossier) {
  // Numbers outside 1 to 3 are ignored, which keeps the two indexed accesses below in range. The
  // folder set last becomes the one written to.
  if (AListe < 1 || AListe > 3) return;
  FDossiersListes[AListe - 1] = ADossier;
  FDossierCourant = ADossier;
  static const char* const labels[] = {"TDirLabel", "Label164", "Label143"};
  SetTexte(labels[AListe - 1], ADossier);
}

void TEtapeGep::EcrireSiAccessible() {
  std::error_code e;
  // Only the default removable path leads to the request to insert a medium; the panel stays, so
  // Next can be pressed again. Another missing path is reported as invalid below.
  if (FDossierCourant == FDossiers.Amovible && !fs::exists(FDossierCourant, e)) {
    FOperateur.Information(T(CleInsererMedia, "Insérez un support amovible."));
    return;
  }
  // The folder must be one the writer can enter and list.
  fs::directory_iterator it(FDossierCourant, e);
  if (e || !EstDossier(FDossierCourant)) {
    FOperateur.Alerte(T(CleCheminInvalide, "Le chemin choisi n'est pas valide."), std::string());
    return;
  }
  EcrireFichiers();
}

void TEtapeGep::EcrireFichiers() {
  // From here the view answers ModeAssistant with false, so the writing does not run in the
  // checks' mode.
  FControles = false;
  const bool renommer = RenommerGroupesEnvoyes();
  SetRenommerGroupesEnvoyes(FModifieOui);
  // The destructor puts the earlier setting back on any exit, also when something other than a
  // std::exception passes through.
  struct TRestauration {
    bool Valeur;
    ~TRestauration() { SetRenommerGroupesEnvoyes(Valeur); }
  } restauration{renommer};
  try {
    FEcrits = FBase.EcrireFichiers(FDossierCourant, *FVue);
  } catch (const std::exception& e) {
    // The writer reports its own failures; one that escapes it is shown, the assistant ends all the same.
    FEcrits = false;
    FOperateur.Alerte(e.what(), std::string());
  }
  // From now on the view reports the assistant as not open. P9A then appears whether or not the
  // writing succeeded; FEcrits keeps the result.
  FOuvert = false;
  AffichePanel(F::P9A);
}

void TEtapeGep::ExtraireLesCoursACorriger() {
  // Serves two checks through action 1, the complex courses and the MEF one, and works on the list
  // that the latest of them left.
  FBase.ExtraireCours(FCoursACorriger, false);
  Fermer();
  FBase.Afficher("ZYVANNUEL", "COURS", "LISTE");
}

void TEtapeGep::ExtraireLesDonneesNonConformes() {
  FBase.ExtraireDonnees(FMatieres, FProfesseurs, FClasses);
  // Picks the first list with findings, in the order subjects, teachers, classes: with only
  // teachers found it is "PROF". Next leads here only when at least one table is filled, so the
  // last case needs no test.
  const char* liste = !FMatieres.empty() ? "MAT" : !FProfesseurs.empty() ? "PROF" : "CLA";
  Fermer();
  FBase.Afficher("GEP", liste, std::string());
}

void TEtapeGep::FormClose() {
  // Runs as the closing callback: it ends the work on FBase and clears both states that the view
  // reports.
  FBase.Terminer();
  FControles = false;
  FOuvert = false;
}

void LancerAssistantGEP(TypeModeImportExport AMode, IVueTransfertGEP& AOperateur,
                        const std::function<void(TEtapeGep&)>& AExecuter) {
  // Without a current base nothing starts and AExecuter is not called.
  if (!BaseZyvCourante()) return;
  const TypeModeImportExport avant = ModeImportExport();
  SetModeImportExport(AMode);
  // Declared before base and assistant, so destroyed after them: the mode set here still holds
  // while the assistant closes, and the earlier one returns even after an exception.
  struct TRestauration {
    TypeModeImportExport Mode;
    ~TRestauration() { SetModeImportExport(Mode); }
  } restauration{avant};
  TBaseAssistantGEP base;
  TEtapeGep assistant(base, AOperateur, TypeDossiersGEP::ParDefaut());
  assistant.SetModeExport(AMode);
  // The assistant lives only during this call, so AExecuter must finish with it before returning
  // and keep no reference to it.
  AExecuter(assistant);
}

}  // namespace nv
