// The reopen menus over their item interfaces, and the rewriting of the recent-bases list.
#include "app/menu_reouverture_bases.h"

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/disque_infos.h"
#include "core/fichiers.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"

namespace nv {

namespace {

// Builds a menu of recent bases and keeps it in step with the session values that store their
// paths. ConstruireMenuRouvrir creates one element per remembered number and returns them in that
// order; MettreAJourMenuRouvrir needs this same order to fill captions and visibility. When a
// stored path can no longer be shown, the list is closed up and written back to the session.
const TChaineRessource& GTexteParametrage = DeclarerChaineRessource("NvReouvertureBases", "Parametrage", "Paramétrage");

const char* const SeparateurSansDates = ":  ";
const char* const SeparateurAvecDates = " - ";

std::string Caption(uint32_t APosition, uint32_t ANombre, const std::string& APath, bool AAvecDates) {
  if (AAvecDates) return DateEnChaineCourte(TFile::LastWriteTime(APath)) + SeparateurAvecDates + APath;
  const std::string numero = std::to_string(APosition);
  // From ten entries on, one-digit numbers get a leading blank to line up with the others:
  // position 3 of 12 gives " 3:  " before the path.
  return (ANombre >= 10 && APosition <= 9 ? " " : "") + numero + SeparateurSansDates + APath;
}

// The path a caption shows; empty when the caption holds none.
std::string CheminDeCaption(const std::string& ACaption, bool AAvecDates) {
  // The mode must be the one the caption was made with. The first separator is the one sought, so
  // a numbered caption gives back its path whole even when the path contains the separator itself.
  const std::string separateur = AAvecDates ? SeparateurAvecDates : SeparateurSansDates;
  const size_t position = ACaption.find(separateur);
  return position == std::string::npos ? std::string() : ACaption.substr(position + separateur.size());
}

}  // namespace

bool CheminBaseAffichable(const std::string& APath) {
  return TFile::Exists(APath) && TDisqueInfos(APath).GetTypeDisque() != TD_Amovible;
}

std::string CaptionParametrageMenuRouvrir() { return ChargerChaineRessource(GTexteParametrage) + "..."; }

std::vector<IElementMenuRouvrir*> ConstruireMenuRouvrir(IMenuRouvrir& AMenu,
                                                        const std::function<void(int32_t ANumero)>& AOuvrirBase,
                                                        const std::function<void()>& AParametrer) {
  AMenu.Vider();
  std::vector<IElementMenuRouvrir*> elements;
  const uint32_t nombre = NombreBasesMemorisees();
  for (uint32_t numero = 1; numero <= nombre; ++numero) {
    const auto tag = static_cast<int32_t>(numero);
    // The function and the number are captured by value because the element may be clicked long
    // after this function has returned.
    elements.push_back(AMenu.AjouterElement(std::string(), tag, false, [AOuvrirBase, tag] {
      if (AOuvrirBase) AOuvrirBase(tag);
    }));
  }
  if (nombre >= 1) AMenu.AjouterSeparateur();
  AMenu.AjouterElement(CaptionParametrageMenuRouvrir(), 0, true, [AParametrer] {
    if (AParametrer) AParametrer();
  });
  return elements;
}

void MettreAJourMenuRouvrir(std::span<IElementMenuRouvrir* const> AElements, bool AAvecDates,
                            const TCheminBaseAffichable& AAffichable) {
  // The smaller count is used because the number of remembered bases may have changed since the
  // elements were built.
  const auto nombre = static_cast<uint32_t>(std::min<size_t>(NombreBasesMemorisees(), AElements.size()));
  uint32_t position = 1;
  bool reecrire = false;
  for (uint32_t numero = 1; numero <= nombre; ++numero) {
    const std::string chemin = LireBaseRecente(numero);
    const bool blanc = Rogner(chemin).empty();
    if (!blanc && AAffichable(chemin)) {
      // Shown paths are packed towards the front. With a, b, c where b is refused, a takes element
      // 1, b hides element 2, then c takes element 2 and shows it again, leaving position at 3.
      IElementMenuRouvrir* element = AElements[position - 1];
      element->SetCaption(Caption(position, nombre, chemin, AAvecDates));
      element->SetVisible(true);
      ++position;
    } else {
      AElements[numero - 1]->SetVisible(false);
      // Only a refused path calls for rewriting; a blank entry holds nothing to remove.
      reecrire = reecrire || !blanc;
    }
  }
  if (!reecrire) return;
  for (uint32_t numero = 1; numero <= nombre; ++numero) {
    IElementMenuRouvrir* element = AElements[numero - 1];
    // Paths come back from the captions, which already hold the packed order. In the example
    // above, a and c are written under 1 and 2, and number 3 is emptied.
    const std::string chemin = numero < position ? CheminDeCaption(element->Caption(), AAvecDates) : std::string();
    if (!chemin.empty()) {
      EcrireValeurSession(PrefixeBaseRecente + std::to_string(numero), chemin);
    } else {
      // A single blank marks an empty entry, which the first pass recognises by trimming it.
      EcrireValeurSession(PrefixeBaseRecente + std::to_string(numero), " ");
      element->SetVisible(false);
      element->SetCaption(std::string());
    }
  }
}

}  // namespace nv
