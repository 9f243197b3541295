// The STS-Web import of the server program's command line.
#include "exchange/national/import_stsweb_serveur.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/programme_serveur.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "exchange/national/import_stsweb.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"

namespace nv {

namespace {

using enum TypeTraitementGEP;

// The windows' answers as they open.
class TDialoguesSansFenetre : public IDialoguesImportSTSWEB {
 public:
  // ALigne is kept by reference, not copied: the function must outlive this object, as the
  // parameter of Importer below does.
  TDialoguesSansFenetre(std::string AFichier, const std::function<void(const std::string&)>& ALigne)
      : FFichier(std::move(AFichier)), FLigne(ALigne) {}
  // The last imported file offered is ignored; a repeated question gets the same path again, never
  // a cancellation.
  bool ChoisirFichier(const std::string&, std::string& AFichier) override {
    AFichier = FFichier;
    return true;
  }
  bool OptionsProfesseurs(std::string& AFichier, bool& ANouveaux, bool& AMiseAJour, bool AMettreAJourActif) override {
    // A second opening: the options as given were refused, and nobody can answer otherwise.
    if (FOptionsDonnees) return false;
    // Never set back to false, so one object answers for a single run; Importer makes a new one
    // each time.
    FOptionsDonnees = true;
    AFichier = FFichier;
    ANouveaux = true;
    // The update is asked for only where the run offers it: with AMettreAJourActif false, the
    // answer is new teachers true, update false.
    AMiseAJour = AMettreAJourActif;
    return true;
  }
  bool ChoixDonnees(TModeleChoixImportSTSWEB&) override { return true; }
  // Only the latest text is kept, without its title, for Importer to hand back on failure. An
  // empty title prints the text alone, with no leading " : ".
  void Message(const std::string& ATitre, const std::string& ATexte) override {
    FDernierMessage = ATexte;
    FLigne(ATitre.empty() ? ATexte : ATitre + " : " + ATexte);
  }
  void Rapport(const std::vector<TLigneRapportSTSWEB>& ALignes) override {
    FLigne(std::string(TitreRapportSTSWEB) + " : " + EnteteRapportSTSWEB);
    for (const TLigneRapportSTSWEB& ligne : ALignes) FLigne(ligne.Texte);
  }
  // The base built is the program's own: saved at once.
  std::string EnregistrerBase() override {
    // The inherited step is for the display; its answer is not used, the result below coming from
    // the write alone.
    IDialoguesImportSTSWEB::EnregistrerBase();
    TNetBase* base = NetBaseCourante();
    // An empty string means no failure, so a run without a current base is not failed here.
    if (!base) return {};
    IPtr<IErreur> erreur;
    base->EcrireBase(nullptr, nullptr, nullptr, erreur);
    return erreur ? erreur->GetMessage() : std::string();
  }
  const std::string& DernierMessage() const { return FDernierMessage; }

 private:
  std::string FFichier;
  const std::function<void(const std::string&)>& FLigne;
  bool FOptionsDonnees = false;
  std::string FDernierMessage;
};

// Turns the command line's kind name and file into one run of TImportSTSWEB, and its outcome into
// a boolean and a message.
class TImportSTSWEBServeurProgramme : public TObjetInterfacable, public virtual IImportSTSWEBServeurProgramme {
  NV_CLASSE(TImportSTSWEBServeurProgramme, TObjetInterfacable)
 public:
  TImportSTSWEBServeurProgramme() : TObjetInterfacable(true) {}
  bool TraitementConnu(const std::string& ATraitement) override {
    return TraitementSTSWEBDeNom(ATraitement).has_value();
  }
  std::string AideOptions() override {
    return "  --importer-stsweb <fichier> importe ce fichier STS-Web dans la base du dossier, et s'arrête\n"
           "                             (code 81 en échec)\n"
           "  --traitement <traitement>  ce qu'en fait l'importation : construire-base, base-supplementaire,\n"
           "                             correspondances, vs-enseignants ou fichier-sts-edt\n";
  }
  bool Importer(const std::string& AFichier, const std::string& ATraitement,
                const std::function<void(const std::string&)>& ALigne, std::string& AMessage) override {
    const std::optional<TypeTraitementGEP> traitement = TraitementSTSWEBDeNom(ATraitement);
    // An unknown name is refused before any dialog or engine exists: the reason goes to AMessage
    // only, nothing to ALigne.
    if (!traitement) return AMessage = "Traitement STS-Web inconnu : " + ATraitement, false;
    // Declared before the run, which holds a reference to it, and therefore destroyed after it.
    TDialoguesSansFenetre dialogues(AFichier, ALigne);
    TImportSTSWEB run(dialogues);
    const bool fait = run.Importer(TypeImportExport::IE_STSWEB, *traitement);
    // The trace comes out after the messages, which were printed during the run, and on failure
    // too. There is no engine when the run ended before making one.
    if (run.Moteur())
      for (const std::string& ligne : run.Moteur()->LignesTrace()) ALigne(ligne);
    // Left untouched on success, which includes a cancelled run; empty when the failed run showed
    // no message.
    if (!fait) AMessage = dialogues.DernierMessage();
    return fait;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IImportSTSWEBServeurProgramme>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

// The match is exact, case included: "Construire-Base" gives nullopt. TraitementConnu and Importer
// both rely on this list, and the names in AideOptions must follow it.
std::optional<TypeTraitementGEP> TraitementSTSWEBDeNom(const std::string& ANom) {
  if (ANom == "construire-base") return TG_ConstruireBase;
  if (ANom == "base-supplementaire") return TG_ImporterBaseGEPSupplementaire;
  if (ANom == "correspondances") return TG_EtablirCorrespondances;
  if (ANom == "vs-enseignants") return TG_ImporterVSEnseignants;
  if (ANom == "fichier-sts-edt") return TG_ImporterFichier_STS_EDT;
  return std::nullopt;
}

// The import is found in the dictionary by its IID, so this must run before anything looks it up
// there.
void EnregistrerImportSTSWEBServeurProgramme() {
  auto* import = Creer<TImportSTSWEBServeurProgramme>();
  TSingletonDictionnaireExtensions::AjouterExtension(IImportSTSWEBServeurProgramme::IID,
                                                     static_cast<IImportSTSWEBServeurProgramme*>(import));
}

}  // namespace nv
