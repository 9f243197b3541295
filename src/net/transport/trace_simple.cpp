// Named trace files and the process-wide list of traces.
#include "net/transport/trace_simple.h"

#include <errno.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/options_librairies.h"
#include "core/chaines.h"
#include "core/fichiers.h"
#include "core/flux.h"
#include "core/horloge.h"

namespace nv {

namespace {

// The traces in creation order, not owned; created on first use, freed by TTraceSimple::Finaliser.
std::vector<TTraceSimple*>* GTracesSimples = nullptr;

// The list is created and the class registered for finalisation in the same branch, so
// registration happens once per list. After Finaliser has reset the pointer, the next trace
// constructed takes this branch again.
std::vector<TTraceSimple*>& ListeTraces() {
  if (!GTracesSimples) {
    GTracesSimples = new std::vector<TTraceSimple*>();
    TClasseFinalisable::AjouterClasse<TTraceSimple>();
  }
  return *GTracesSimples;
}

// "dd/mm/yyyy hh:nn:ss:zzz".
std::string DateHeureTrace(TDateTime AMoment) {
  int h = 0, m = 0, s = 0, ms = 0;
  DecoderHeure(AMoment, h, m, s, ms);
  char heure[16];
  std::snprintf(heure, sizeof heure, " %02d:%02d:%02d:%03d", h, m, s, ms);
  return DateEnChaineCourte(AMoment) + heure;
}

// The path without its extension (the extension of the last component only).
std::string SansExtension(const std::string& AChemin) {
  const size_t barre = AChemin.find_last_of('/');
  const size_t point = AChemin.find_last_of('.');
  // A dot before the last slash belongs to a folder name: "/srv/v1.2/journal" has no extension and
  // is returned whole, while "/srv/a.b.txt" gives "/srv/a.b".
  if (point == std::string::npos || (barre != std::string::npos && point < barre)) return AChemin;
  return AChemin.substr(0, point);
}

std::string Extension(const std::string& AChemin) {
  // What SansExtension cut off, dot included: "/d/app.Reseau.traces" gives ".traces". A path
  // without extension gives an empty string.
  const std::string sans = SansExtension(AChemin);
  return AChemin.substr(sans.size());
}

}  // namespace

TTraceSimple::TTraceSimple(std::string aNomTrace, std::string aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
                           bool aTracesDeControle, uint32_t aTailleMaximalMo)
    : TObjetInterfacable(true),
      FNomTrace(std::move(aNomTrace)),
      FNomFichierTrace(std::move(aNomFichier)),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle),
      FTailleMaximalMo(aTailleMaximalMo) {
  ListeTraces().push_back(this);
}

TTraceSimple::~TTraceSimple() {
  // Runs while the members are still alive, because the control line needs the file name and the
  // clock. Virtual calls made from a destructor stop at this class, so a derived
  // GetNomFichierCourant is not used for this last line.
  Desactiver();
  if (GTracesSimples) {
    auto it = std::find(GTracesSimples->begin(), GTracesSimples->end(), this);
    if (it != GTracesSimples->end()) GTracesSimples->erase(it);
  }
}

bool TTraceSimple::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IFichiersDeTrace>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TTraceSimple::Activer(int32_t aNiveau) {
  // Setting the current level again writes no control line. A new trace is at level 0, so
  // Activer(0) on it leaves the file untouched.
  if (aNiveau == FNiveauActivation) return;
  FNiveauActivation = aNiveau;
  if (!FTracesControle) return;
  try {
    // EcrireLigne does not look at the level, which is why the deactivation line still gets out
    // after the level has dropped to 0. The try covers FormaterTrace, which runs outside
    // EcrireLigne's own handler.
    EcrireLigne(aNiveau > 0 ? FormaterTrace(MsgTraceActivee, aNiveau) : std::string(MsgTraceDesactivee));
  } catch (...) {
  }
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation == 0) return;
  if (FTracesControle && FNiveauActivation >= 1) EcrireLigne(MsgTraceDesactivee);
  FNiveauActivation = 0;
}

void TTraceSimple::SetActif(bool aActif) {
  // Switching on means level 1 whatever the level was: a trace at level 5 drops to 1.
  if (aActif)
    Activer(1);
  else
    Desactiver();
}

void TTraceSimple::Tracer(std::string_view aTrace, int32_t aNiveau) {
  // The comparison is inclusive: at activation level 3, lines of levels 1 to 3 are written and
  // level 4 is dropped.
  if (FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::EcrireLigne(std::string_view aTrace) {
  try {
    // Asked again for every line through a virtual call, so an override can move the trace to
    // another file between two lines.
    const std::string nom = GetNomFichierCourant();
    std::unique_ptr<TFileStream> fichier;
    if (TFile::Exists(nom)) {
      fichier.reset(Creer<TFileStream>(nom, fmOpenReadWrite | fmShareDenyWrite));
    } else {
      const size_t barre = nom.find_last_of('/');
      // A bare file name has no folder to create, and a slash at position 0 would give an empty
      // folder name; both skip the creation. If the folder cannot be created, the line is dropped.
      if (barre != std::string::npos && barre > 0 && !TDirectory::CreateDirectory(nom.substr(0, barre))) return;
      AvantCreationFichierTrace();
      fichier.reset(Creer<TFileStream>(nom, static_cast<uint16_t>(fmCreate | fmShareDenyWrite)));
    }
    std::string ligne;
    if (FTraceDatee) ligne = DateHeureTrace(FHorloge()) + " : ";
    // A negative count converted to size_t would become enormous, hence the floor at 0. Two calls
    // to Indenter give four blanks.
    ligne.append(static_cast<size_t>(std::max(0, FNiveauIndentation)), ' ');
    ligne.append(aTrace);
    ligne += "\r\n";
    // An existing file is opened without being truncated, so the position must move to the end or
    // the line would overwrite the start.
    fichier->Seek(0, soEnd);
    fichier->WriteBuffer(ligne.data(), static_cast<int64_t>(ligne.size()));
  } catch (...) {
  }
}

void TTraceSimple::Effacer() {
  try {
    TFile::Delete(GetNomFichierCourant());
  } catch (...) {
  }
}

std::string TTraceSimple::RepertoireArchives() { return SansExtension(GetNomFichierCourant()); }

std::vector<std::string> TTraceSimple::GetFichiers() {
  std::vector<std::string> noms;
  try {
    const std::string dossier = TPath::GetFullPath(RepertoireArchives());
    // For "/d/app.Reseau.traces" this lists "*.traces" in "/d/app.Reseau".
    noms = TDirectory::GetFiles(dossier, "*" + Extension(GetNomFichierCourant()));
    for (std::string& nom : noms) {
      const size_t barre = nom.find_last_of('/');
      if (barre != std::string::npos) nom.erase(0, barre + 1);
    }
    std::sort(noms.begin(), noms.end());
    // std::unique only removes neighbouring duplicates, so it depends on the sort just before.
    noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
  } catch (...) {
    // An error part-way gives an empty list, never a partial one.
    noms.clear();
  }
  return noms;
}

std::string TTraceSimple::GetNomFichier(const std::string& ANomFichier) {
  return RepertoireArchives() + "/" + ANomFichier + Extension(GetNomFichierCourant());
}

void TTraceSimple::EffacerFichier(const std::string& ANomFichier) {
  try {
    TFile::Delete(GetNomFichier(ANomFichier));
  } catch (...) {
  }
}

// --- By name ---

TTraceSimple* TTraceSimple::Trouver(std::string_view aNomTrace) {
  if (!GTracesSimples) return nullptr;
  for (TTraceSimple* t : *GTracesSimples)
    if (t->FNomTrace == aNomTrace) return t;
  return nullptr;
}

void TTraceSimple::Effacer(std::string_view aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Effacer();
}
void TTraceSimple::Activer(std::string_view aNomTrace, int32_t aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Activer(aNiveau);
}
void TTraceSimple::Desactiver(std::string_view aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Desactiver();
}
void TTraceSimple::Indenter(std::string_view aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Indenter();
}
void TTraceSimple::Desindenter(std::string_view aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Desindenter();
}
void TTraceSimple::Tracer(std::string_view aNomTrace, std::string_view aTrace, int32_t aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Tracer(aTrace, aNiveau);
}
void TTraceSimple::TracerSi(std::string_view aNomTrace, std::string_view aTrace, bool aCond, int32_t aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->TracerSi(aTrace, aCond, aNiveau);
}
void TTraceSimple::SetTailleMaximal(std::string_view aNomTrace, uint32_t ATailleMaxMo) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->SetTailleMaximal(ATailleMaxMo);
}

std::vector<TTraceSimple*> TTraceSimple::Traces() {
  // A copy, so creating or freeing traces while walking it does not invalidate the iteration. The
  // pointers are still not owned and dangle once their trace is freed.
  return GTracesSimples ? *GTracesSimples : std::vector<TTraceSimple*>();
}

void TTraceSimple::Finaliser() {
  // Each trace leaves the list in its destructor.
  while (GTracesSimples && !GTracesSimples->empty()) GTracesSimples->front()->Free();
  // The list goes last, since the destructors called above still erase from it. The null pointer
  // then tells Trouver, Traces and later destructors that there is no list.
  delete GTracesSimples;
  GTracesSimples = nullptr;
}

// --- The transport's traces ---

std::string NomFichierTraceProgramme(const std::string& ADossier, std::string_view ASuffixe) {
  // A program started as "serveur.bin" with the suffix ".Reseau.traces" gives
  // "serveur.Reseau.traces" in the folder.
  return TPath::Make(ADossier, SansExtension(program_invocation_short_name) + std::string(ASuffixe));
}

int32_t NiveauTraceReseauDuRegistre(TRegistre& ARegistre) {
  const std::string texte(Rogner(ARegistre.LireClef(CleRegistreTraces, NomTraceReseau)));
  int32_t niveau = 0;
  // The whole trimmed text must be a number that fits: "9" gives 9, while "9x", "+9", an empty
  // text or an overflow give 0. A minus sign is accepted.
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), niveau);
  return erreur == std::errc() && fin == texte.data() + texte.size() ? niveau : 0;
}

void CreerTracesTransport(const std::string& ADossier, TRegistre& ARegistre) {
  // Each trace is checked separately, and the constructor lists it, so a second call creates
  // nothing and does not read the registry level again.
  if (!TTraceSimple::Trouver(NomTraceReseau)) {
    auto* t = Creer<TTraceSimple>(NomTraceReseau, NomFichierTraceProgramme(ADossier, SuffixeFichierTraceReseau), true,
                                  9, true, 0u);
    t->Activer(NiveauTraceReseauDuRegistre(ARegistre));
  }
  if (!TTraceSimple::Trouver(NomTraceTempsTransfertFlux)) {
    auto* t = Creer<TTraceSimple>(NomTraceTempsTransfertFlux,
                                  NomFichierTraceProgramme(ADossier, SuffixeFichierTraceTempsTransfertFlux), true, 2,
                                  true, 0u);
    // As for the first trace, a value of 0 equals the initial level, so no control line is written
    // and no file is created.
    t->Activer(static_cast<int32_t>(OptionsLibrairiesCourantes.ReseauTraceChargementBase));
  }
}

void CreerTracesTransport(const std::string& ADossier) {
  TRegistre registre;
  CreerTracesTransport(ADossier, registre);
}

}  // namespace nv
