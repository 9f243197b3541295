// The identity card of a product base, and its making when the properties block is written.
#include "storage/timetable/carte_identite_zyv.h"

#include "app/flux_texte.h"
#include "app/formateur_xml.h"
#include "app/utilitaires_xml.h"
#include "core/horloge.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_parametres_zyv.h"

namespace nv {

namespace {

// Gathers a base's counts, a date and a name into a card, writes the card as XML and reads it
// back. EcrireXML fills the fields and ends in EnXML, which runs SerialiserValeur over a memory
// stream; ChargerLaCarteIdentite finds the elements by name, while DeserialiserValeur takes them
// from a formatter in writing order. A factory registered at static initialisation lets the
// properties block ask for a card. The clock held here is shared by the cards made from a base; as
// a function-local static it is built on first use, whatever the initialisation order.
THorlogeCarteIdentite& Horloge() {
  static THorlogeCarteIdentite horloge;
  return horloge;
}

// The test keeps the unsigned subtraction from wrapping: 1 teacher with 2 predefined gives 0, not
// 4294967295.
uint32_t MoinsPredefinis(uint32_t ANombre, uint32_t APredefinis) {
  return ANombre > APredefinis ? ANombre - APredefinis : 0;
}

// Made when "PROP" is written: a card of the base, named after the short file name of the first base
// open.
[[maybe_unused]] const bool FabriqueInstallee = [] {
  // The constant exists only so that its initialiser runs this registration before the factory is
  // needed. Each call makes a new card, so no count is carried over from an earlier write.
  TNetParametresProprietes::InstallerFabriqueCarteIdentite([](TBaseXiZYV* ABaseXi) {
    TCarteIdentiteBaseZYV carte;
    return carte.EcrireXML(ABaseXi, nullptr, NomCourtBaseDeRang(0));
  });
  return true;
}();

}  // namespace

// Names and values are paired by index, and DeserialiserValeur reads in exactly this order, so a
// change to the sequence must be made in both methods.
void TCarteIdentiteZYV::SerialiserValeur(IFormatter* AFormatter) const {
  AFormatter->WriteStartingBlock(RacineCarteIdentiteZYV);
  for (size_t i = 0; i < NombreCompteurs; ++i) {
    AFormatter->WriteStartingBlock(NomsCompteurs[i]);
    AFormatter->WriteCardinal(FCompteurs[i]);
    AFormatter->WriteEndingBlock();
  }
  AFormatter->WriteStartingBlock("DATEECRITURE");
  AFormatter->WriteTDateTime(FDateEcriture);
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock("NOMBASEORIGINAL");
  AFormatter->WriteString(FNomBaseOriginal);
  AFormatter->WriteEndingBlock();
  AFormatter->WriteEndingBlock();
}

// Nothing is caught here: an exception from the formatter reaches the caller and leaves the fields
// already read with their new values.
void TCarteIdentiteZYV::DeserialiserValeur(IFormatter* AFormatter) {
  AFormatter->ReadStartingBlock(RacineCarteIdentiteZYV);
  for (size_t i = 0; i < NombreCompteurs; ++i) {
    AFormatter->ReadStartingBlock(NomsCompteurs[i]);
    AFormatter->ReadCardinal(FCompteurs[i]);
    AFormatter->ReadEndingBlock();
  }
  AFormatter->ReadStartingBlock("DATEECRITURE");
  AFormatter->ReadTDateTime(FDateEcriture);
  AFormatter->ReadEndingBlock();
  AFormatter->ReadStartingBlock("NOMBASEORIGINAL");
  AFormatter->ReadString(FNomBaseOriginal);
  AFormatter->ReadEndingBlock();
  AFormatter->ReadEndingBlock();
}

std::string TCarteIdentiteZYV::EnXML(TEncodage* AEncodageDefaut) const {
  TFluxMemoireTexte flux;
  {
    // The formatter writes into flux through a raw pointer, so flux is declared outside this
    // scope. The scope releases the formatter before the stream's content is read.
    IPtr<IFormatter> formateur(Creer<TFormateurXml>(true, std::string(), false, &flux));
    SerialiserValeur(formateur.get());
  }
  std::string texte;
  flux.LireContenu(texte, AEncodageDefaut);
  return texte;
}

void TCarteIdentiteZYV::ChargerLaCarteIdentite(const std::string& ATexte) {
  if (ATexte.empty()) return;
  // Any failure stops the filling where it stands; the caller never sees it.
  TDocumentXml document;
  if (!document.Charger(ATexte)) return;
  TNoeudXml* racine = document.Noeud();
  if (NomNoeud(document.Racine()) != RacineCarteIdentiteZYV) return;
  const std::string chemin = std::string("/") + RacineCarteIdentiteZYV + "/";
  for (size_t i = 0; i < NombreCompteurs; ++i) {
    TNoeudXml* noeud = SelectionnerNoeud(racine, chemin + NomsCompteurs[i]);
    // A missing count and an unreadable one differ: the first becomes 0 and reading goes on, the
    // second ends the whole reading. If NBPROFS holds "abc", the subject count is already new,
    // while the other counts, the date and the name keep their old values.
    if (!noeud) {
      FCompteurs[i] = 0;
      continue;
    }
    const std::optional<int32_t> valeur = TexteEnEntier(TexteNoeud(noeud));
    if (!valeur) return;
    FCompteurs[i] = static_cast<uint32_t>(*valeur);
  }
  TDateTime date = 0;
  // The conditional stores 0 when parsing fails, whatever the parser may have left in date.
  FDateEcriture = TexteIsoEnDateHeure(TexteNoeudSelectionne(racine, chemin + "DATEECRITURE"), date) ? date : 0;
  FNomBaseOriginal = TexteNoeudSelectionne(racine, chemin + "NOMBASEORIGINAL");
}

THorlogeCarteIdentite TCarteIdentiteBaseZYV::InstallerHorloge(THorlogeCarteIdentite AHorloge) {
  // The move leaves the shared clock in an unspecified state, so the next line must assign it at
  // once. Returning the previous clock lets the caller put it back later.
  THorlogeCarteIdentite precedente = std::move(Horloge());
  Horloge() = std::move(AHorloge);
  return precedente;
}

// With a nil base the counts stay as they are in the card, but the date and the name are still set
// and the text is still produced.
std::string TCarteIdentiteBaseZYV::EcrireXML(TBaseXiZYV* ABaseXi, TEncodage* AEncodageDefaut,
                                             const std::string& ANomBase) {
  if (ABaseXi) {
    TBaseXiZYV& b = *ABaseXi;
    const auto nombre = [](auto* AXi) { return AXi ? AXi->NombreArticles() : 0u; };
    // Values go in by position and must follow NomsCompteurs: index 10 is NBCOURS, index 11
    // NBCONSEILS. Two swapped lines would still compile and put counts under the wrong names. A
    // table that is nil counts 0.
    FCompteurs = {MoinsPredefinis(nombre(b.FMatiere), 1),
                  MoinsPredefinis(nombre(b.FProfesseur), 2),
                  MoinsPredefinis(nombre(b.FClasse), 1),
                  MoinsPredefinis(nombre(b.FPartieDeClasse), 1),
                  MoinsPredefinis(nombre(b.FGroupe), 1),
                  MoinsPredefinis(nombre(b.FSalle), 1),
                  nombre(b.FSite),
                  nombre(b.FEleve),
                  nombre(b.FResponsable),
                  nombre(b.FPersonnel),
                  b.FCours ? b.FCours->NombreCoursDeStatut(TypeStatutCours::EnseignementNormal) : 0u,
                  b.FCours ? b.FCours->NombreCoursDeStatut(TypeStatutCours::ConseilDeClasse) : 0u,
                  b.FRencontre ? b.FRencontre->NombreVoulues() : 0u,
                  nombre(b.FAbsenceRessource),
                  nombre(b.FMEF),
                  nombre(b.FServicePrevisionnel)};
  }
  // An empty std::function throws when called, hence the test before the call.
  FDateEcriture = Horloge() ? Horloge()() : MaintenantLocal();
  FNomBaseOriginal = ANomBase;
  return EnXML(AEncodageDefaut);
}

}  // namespace nv
