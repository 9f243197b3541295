/*
 * Matches the XML files the operator picks, bare or zipped, with the SCONET file objects of the
 * caller's list, and decides whether the import may start. These objects hold the state (paths,
 * date, UAJ, to import or not), and the window's rows are views on them, found by class. Changes
 * of files or options end in VerifierCoherence, which works out the incoherence bits and the state
 * of the buttons afresh. Valider then checks the files on disk and hands the option word to the
 * launch function.
 */
#include "ui/server/modele_fiche_import_sconet.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/chaines.h"
#include "core/date_heure.h"

namespace nv {

namespace {

// Only the name is put in upper case, so AExtension must already be: "a.Xml" matches ".XML". The
// size is tested first because the subtraction would wrap round on a name shorter than the
// extension.
bool FinitParSconet(const std::string& ANom, const char* AExtension) {
  const std::string fin = AExtension;
  return ANom.size() >= fin.size() && MajusculesAscii(ANom.substr(ANom.size() - fin.size())) == fin;
}

}  // namespace

TModeleFicheImportSconet::TModeleFicheImportSconet(TBaseDbXMLSconet& ABase,
                                                   std::vector<UniqueObjet<TFichierXML>>& AListeDesFichiers,
                                                   bool AMAJCodifications, uint16_t AOptionsImportGEP,
                                                   bool ABaseAvecEleves, TypeLancement ALancement)
    : FBase(ABase),
      FListeDesFichiers(AListeDesFichiers),
      FMAJCodifications(AMAJCodifications),
      FOptions(AOptionsImportGEP),
      FBaseAvecEleves(ABaseAvecEleves),
      FLancement(std::move(ALancement)) {
  // A base without pupils has none to update; the groups start unticked.
  if (!FBaseAvecEleves) FOptions &= static_cast<uint16_t>(~OptionSconetMettreAJourEleves);
  FOptions &= static_cast<uint16_t>(~OptionSconetAvecGroupes);
  // Gives the buttons their first state, since the list may already hold files to import.
  VerifierCoherence();
}

std::string TModeleFicheImportSconet::Titre() const {
  return FMAJCodifications ? "Mise à jour des codifications depuis SCONET avant exportation des élèves"
                           : "Récupération des élèves et de leurs données depuis SCONET";
}

std::string TModeleFicheImportSconet::TexteBoutonCharger() const {
  return FMAJCodifications ? "Mettre à jour" : "Importer";
}

// Rows count from 1; 0 and anything past 7 give null. Valider and EtatResponsables use rows 1 and
// 2 by number, so the order cannot change here alone.
const TClasse* TModeleFicheImportSconet::ClasseDeLigne(size_t ALigne) {
  switch (ALigne) {
    case 1: return &TFichierXMLSconetEleve::ClasseStatique();
    case 2: return &TFichierXMLSconetResponsable::ClasseStatique();
    case 3: return &TFichierXMLSconetStructures::ClasseStatique();
    case 4: return &TFichierXMLSconetNomenclature::ClasseStatique();
    case 5: return &TFichierXMLSconetCommun::ClasseStatique();
    case 6: return &TFichierXMLSconetEtablissement::ClasseStatique();
    case 7: return &TFichierXMLSconetGeographie::ClasseStatique();
    default: return nullptr;
  }
}

TFichierXMLSconet* TModeleFicheImportSconet::FichierDeLigne(size_t ALigne) const {
  const TClasse* classe = ClasseDeLigne(ALigne);
  if (!classe) return nullptr;
  // The class must be exactly the row's, as descriptors are compared by address; a derived class
  // would not match. This is what makes the cast valid. The object stays owned by the list, and
  // null means that the list has none of that class, which callers must test.
  for (const auto& fichier : FListeDesFichiers)
    if (&fichier->ClassType() == classe) return static_cast<TFichierXMLSconet*>(fichier.get());
  return nullptr;
}

void TModeleFicheImportSconet::Message_(const std::string& ATexte, const std::string& ATitre) const {
  if (Message) Message(ATexte, ATitre);
}

// Unpacks into a new folder which is removed on each failure. An archive that throws gets a
// message; one that yields no XML is passed over without a word.
bool TModeleFicheImportSconet::Decompresser(const std::string& AArchive, std::string& AXML) {
  const std::string dossier = NouveauDossierZipSconet();
  try {
    AXML = DecompresserFichierZipSconet(AArchive, dossier, Progression);
  } catch (const std::exception&) {
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
    Message_(MsgSconetZipCorrompu, TitreSconetTraitementImpossible);
    return false;
  }
  std::error_code e;
  if (AXML.empty() || !std::filesystem::exists(AXML, e)) {
    std::filesystem::remove_all(dossier, e);
    return false;
  }
  // Handed to FBase only once the XML is known to exist. The folder must outlive this call,
  // because ChoisirFichiers keeps the path of the XML for the import.
  FBase.AjouterRepertoireTemporaire(dossier);
  return true;
}

void TModeleFicheImportSconet::ChoisirFichiers(const std::vector<std::string>& AChemins) {
  std::string message;
  bool reconnu = false;
  for (const std::string& choisi : AChemins) {
    const bool zip = FinitParSconet(choisi, ".ZIP");
    if (!zip && !FinitParSconet(choisi, ".XML")) continue;
    std::string xml = choisi;
    if (zip && !Decompresser(choisi, xml)) continue;
    std::string erreur;
    TInfosFichierSconet infos;
    if (!TBaseDbXMLSconet::InformationsFichier(xml, FListeDesFichiers, nullptr, erreur, infos)) {
      Message_(erreur, TitreSconetTraitementImpossibleFermeture);
      continue;
    }
    if (infos.Racine.empty()) {
      Message_(MsgSconetXMLNonValide, TitreSconetTraitementImpossible);
      // A file that cannot be read is skipped, but one without a root ends the loop: the choices
      // after it are not looked at, while those before it stay accepted.
      break;
    }
    TFichierXMLSconet* objet = nullptr;
    for (size_t ligne = 1; ligne <= NombreLignesSconet; ++ligne) {
      TFichierXMLSconet* f = FichierDeLigne(ligne);
      // The root element decides the row, whatever the file is called. A second file with the same
      // root replaces the first.
      if (f && f->FNoeudRacine == infos.Racine) objet = f;
    }
    if (!objet) continue;
    reconnu = true;
    // A refused file leaves the object with what it held before. The search in message keeps the
    // warning single when several files lack addresses.
    if (objet->FTestPresenceAdresse && !infos.PresenceAdresse) {
      if (message.find(MsgSconetResponsablesSansAdresse) == std::string::npos)
        message += std::string(MsgSconetResponsablesSansAdresse) + "\r\n";
      continue;
    }
    // FChemin is the XML to read and FCheminZIP the file as chosen; they are equal for a bare XML.
    // The columns show a row only when FCheminZIP is not empty, so both must be set and cleared
    // together.
    objet->FChemin = xml;
    objet->FCheminZIP = choisi;
    // The establishments' file is known but never read.
    objet->FAImporter = infos.Racine != "BEE_ETABLISSEMENTS";
    objet->FDateExport = infos.DateExport;
    objet->FUAJ = infos.UAJ;
  }
  // The coherence messages are added to the warnings already gathered, so that the operator gets
  // them in one box.
  if (reconnu) VerifierCoherence(&message);
  if (!message.empty()) Message_(message, TitreSconetFichiersIncorrects);
}

// Bit 1 of FIncoherence stands for differing UAJ, bit 2 for differing export dates. The first file
// tested is the reference: if the second agrees and the third differs in both, the result is 3 and
// two lines are added to AMessage.
void TModeleFicheImportSconet::VerifierCoherence(std::string* AMessage) {
  FIncoherence = 0;
  bool premier = true;
  std::string uaj;
  TDateTime date = 0;
  bool unChoisi = false;
  for (size_t ligne = 1; ligne <= NombreLignesSconet; ++ligne) {
    const TFichierXMLSconet* f = FichierDeLigne(ligne);
    if (!f || !f->FAImporter) continue;
    unChoisi = true;
    // A file outside the test still counts as chosen for the reset button.
    if (!f->FTestCoherence) continue;
    if (premier) {
      uaj = MajusculesAscii(f->FUAJ);
      date = f->FDateExport;
      premier = false;
      continue;
    }
    if (MajusculesAscii(f->FUAJ) != uaj) FIncoherence |= 1;
    if (f->FDateExport != date) FIncoherence |= 2;
  }
  if (AMessage && FIncoherence) {
    if (!AMessage->empty()) *AMessage += "\r\n";
    if (FIncoherence & 1) *AMessage += std::string(MsgSconetMemeEtablissement) + "\r\n";
    if (FIncoherence & 2) *AMessage += std::string(MsgSconetMemeDate) + "\r\n";
  }
  // No file is required here: an empty choice is coherent, so the button can be active with
  // nothing chosen, and Valider is what demands the pupils' file.
  FBoutonCharger = FIncoherence == 0 &&
                   (FMAJCodifications || (FOptions & (OptionSconetImporterEleves | OptionSconetMettreAJourEleves)));
  FBoutonReinit = unChoisi;
}

void TModeleFicheImportSconet::SetImporter(bool AValeur) {
  FOptions =
      AValeur ? FOptions | OptionSconetImporterEleves : static_cast<uint16_t>(FOptions & ~OptionSconetImporterEleves);
  // Asked after the option has changed, so that the groups are dropped as soon as they are no
  // longer allowed.
  if (!AvecGroupesActif()) FOptions &= static_cast<uint16_t>(~OptionSconetAvecGroupes);
  VerifierCoherence();
}

void TModeleFicheImportSconet::SetMettreAJour(bool AValeur) {
  // Keeps what the constructor set up: a base without pupils never gets the update option.
  if (AValeur && !FBaseAvecEleves) return;
  FOptions = AValeur ? FOptions | OptionSconetMettreAJourEleves
                     : static_cast<uint16_t>(FOptions & ~OptionSconetMettreAJourEleves);
  if (!AvecGroupesActif()) FOptions &= static_cast<uint16_t>(~OptionSconetAvecGroupes);
  VerifierCoherence();
}

void TModeleFicheImportSconet::SetAvecGroupes(bool AValeur) {
  if (!AvecGroupesActif()) return;
  FOptions = AValeur ? FOptions | OptionSconetAvecGroupes : static_cast<uint16_t>(FOptions & ~OptionSconetAvecGroupes);
  VerifierCoherence();
}

bool TModeleFicheImportSconet::SupprimerLigne(size_t ALigne) {
  TFichierXMLSconet* f = FichierDeLigne(ALigne);
  // False also for a file that is known but not to import, whose paths then stay; Reinitialiser
  // clears those too.
  if (!f || !f->FAImporter) return false;
  f->FAImporter = false;
  // The date and UAJ remain in the object, but the columns hide them once FCheminZIP is empty and
  // the coherence test passes over the row.
  f->FChemin.clear();
  f->FCheminZIP.clear();
  VerifierCoherence();
  return true;
}

void TModeleFicheImportSconet::Reinitialiser() {
  for (size_t ligne = 1; ligne <= NombreLignesSconet; ++ligne)
    if (TFichierXMLSconet* f = FichierDeLigne(ligne)) {
      f->FAImporter = false;
      f->FChemin.clear();
      f->FCheminZIP.clear();
    }
  VerifierCoherence();
}

std::string TModeleFicheImportSconet::NomFichier(size_t ALigne) const {
  const TFichierXMLSconet* f = FichierDeLigne(ALigne);
  return f && !f->FCheminZIP.empty() ? std::filesystem::path(f->FCheminZIP).filename().string() : std::string();
}

std::string TModeleFicheImportSconet::DateExport(size_t ALigne) const {
  const TFichierXMLSconet* f = FichierDeLigne(ALigne);
  // A date of 0 means none and gives an empty cell.
  return f && f->FTestCoherence && !f->FCheminZIP.empty() && f->FDateExport ? DateEnChaineCourte(f->FDateExport)
                                                                            : std::string();
}

std::string TModeleFicheImportSconet::UAJ(size_t ALigne) const {
  const TFichierXMLSconet* f = FichierDeLigne(ALigne);
  return f && f->FTestCoherence && !f->FCheminZIP.empty() ? f->FUAJ : std::string();
}

bool TModeleFicheImportSconet::AImporter(size_t ALigne) const {
  const TFichierXMLSconet* f = FichierDeLigne(ALigne);
  return f && f->FAImporter;
}

// Gives 2 without a file for row 2, 1 when it is there without the pupils' file of row 1, and 0
// when both are.
int32_t TModeleFicheImportSconet::EtatResponsables() const {
  if (!AImporter(2)) return 2;
  return AImporter(1) ? 0 : 1;
}

bool TModeleFicheImportSconet::Valider() {
  if (!AImporter(1)) {
    Message_(MsgSconetElevesObligatoires, TitreSconetImportImpossible);
    return false;
  }
  bool present = true;
  for (size_t ligne = 1; ligne <= NombreLignesSconet; ++ligne) {
    const TFichierXMLSconet* f = FichierDeLigne(ligne);
    std::error_code e;
    // Tested again because a file may have been moved or deleted since it was chosen. The loop
    // goes on after a missing one, so each gets its own message.
    if (f && f->FAImporter && !std::filesystem::exists(f->FChemin, e)) {
      std::string texte = MsgSconetFichierAbsent;
      // The message must contain "%s"; otherwise find gives npos and replace throws.
      texte.replace(texte.find("%s"), 2, f->FChemin);
      Message_(texte, TitreSconetTraitementImpossibleFermeture);
      present = false;
    }
  }
  if (!present) return false;
  // Without a launch function the checks alone decide, and the result is still true.
  if (FLancement) FLancement(FOptions);
  return true;
}

void THistoriqueDossiersSconet::Changer(const std::string& ADossier) {
  // The flag raised by Precedent swallows the next call, whatever its folder, so that going back
  // does not add an entry.
  if (std::exchange(FPasPourHistory, false)) return;
  if (FDossiers.empty() || FDossiers.back() != ADossier) FDossiers.push_back(ADossier);
}

std::string THistoriqueDossiersSconet::Precedent() {
  if (!PrecedentActif()) return {};
  // At least two folders must be held here, as the last is dropped and the one before it returned:
  // from A, B the result is A and the history keeps A.
  FDossiers.pop_back();
  FPasPourHistory = true;
  return FDossiers.back();
}

const char* LibelleStyleVueSconet(TypeStyleVueSconet AStyle) {
  switch (AStyle) {
    case TypeStyleVueSconet::Mosaiques: return "Mosaïques";
    case TypeStyleVueSconet::Icones: return "Icônes";
    case TypeStyleVueSconet::Liste: return "Liste";
    case TypeStyleVueSconet::Details: return "Détails";
  }
  // Reached only with a value outside the four styles above.
  return "";
}

}  // namespace nv
