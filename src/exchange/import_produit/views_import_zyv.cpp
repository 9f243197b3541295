/*
 * Builds the list of tables an import can target, with the options of each, and adds the product's
 * format options to the preview. DeclarerTables fills FListeDescTable and FViewOptions under the
 * same keys; choosing a table by context and looking up its options both rely on them, so it has
 * to run first.
 */
#include "exchange/import_produit/views_import_zyv.h"

#include "app/affichages_listes.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/import_produit/import_serveur_programme.h"
#include "kernel/utilisateurs_droits.h"
#include "model/params/parametres_configuration.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

bool DroitFonctionnelImport(uint8_t ADroit) {
  const IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  return !droits || droits->DroitFonctionnel(ADroit);
}

// Pupil management in the current base is required whatever the rights; a missing rights object
// then counts as permission.
bool ElevesImportables() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FParametresConfiguration->GestionParEleves()) return false;
  const IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
  return !droits || droits->PeutVoir(TypeDroitQuoi::DQ_Eleve);
}

}  // namespace

void TViewImportBaseZYV::DeclarerTables() {
  const bool texte = FTypeSource == tsiTexteAvecSeparateur;
  struct TOffre {
    const char* Cle;
    bool Offerte;
  };
  const TOffre offres[] = {
      {"Matieres", true},
      {"Enseignants", true},
      {"Classes", true},
      {"Salles", DroitFonctionnelImport(DroitFonctionnelImportSalles)},
      {"Cours", DroitFonctionnelImport(DroitFonctionnelImportCours)},
      {"MEF", true},
      {"Etudiants", ElevesImportables()},
      {"Planning", texte},
  };
  // The order of offres gives the order of the tables, and so their positions. Descriptions are
  // appended to the list as it stands, and a key without known options gets an empty set.
  for (const TOffre& offre : offres) {
    if (!offre.Offerte) continue;
    for (const TypeDescriptionTable& table : TablesImportProduit())
      if (table.NomRef == offre.Cle) FListeDescTable.push_back(table);
    FViewOptions[offre.Cle] = OptionsDeTableImport(offre.Cle).value_or(TSetOptionsImport{});
  }
}

int32_t TViewImportBaseZYV::ChoisirTableSelonContexte() const {
  const char* cle = "Matieres";
  // The mask keeps the low seven bits, so 0x83 is handled as 3 and selects "Classes". A value
  // without a case keeps "Matieres".
  switch (GenreListeAffichageCourant() & 0x7F) {
    case 2: cle = "Enseignants"; break;
    case 3: cle = "Classes"; break;
    case 4: cle = "Etudiants"; break;
    case 6: cle = "Salles"; break;
    case 7: cle = "Cours"; break;
    case 8: cle = "MEF"; break;
    default: break;
  }
  for (size_t i = 0; i < FListeDescTable.size(); ++i)
    if (FListeDescTable[i].NomRef == cle) return static_cast<int32_t>(i);
  return -1;
}

TSetOptionsImport TViewImportBaseZYV::GetOptionsActivesTableCourante() const {
  if (FPositionCourante < 0 || FPositionCourante >= GetNombreTables()) return {};
  const auto options = FViewOptions.find(FListeDescTable[static_cast<size_t>(FPositionCourante)].NomRef);
  return options == FViewOptions.end() ? TSetOptionsImport{} : options->second;
}

TViewImportSimulationZYV::TViewImportSimulationZYV(TypeSourceImport ATypeSource) : TViewImportSimulation(ATypeSource) {
  // OptionsFormatZYV casts FOptionsFormat without a check, so the object held there has to remain
  // of this class.
  FOptionsFormat.reset(Creer<TOptionsFormatImportZYV>());
}

TOptionsFormatImportZYV* TViewImportSimulationZYV::OptionsFormatZYV() const {
  return static_cast<TOptionsFormatImportZYV*>(FOptionsFormat.get());
}

void TViewImportSimulationZYV::LireOptions(const TProprietes* AProprietes) {
  TViewImportSimulation::LireOptions(AProprietes);
  // The const_cast only fits the pointer to the parameter type of the format object's reader.
  OptionsFormatZYV()->LireOptions(const_cast<TProprietes*>(AProprietes));
}

void TViewImportSimulationZYV::EcrireOptions(TProprietes* AProprietes) {
  TViewImportSimulation::EcrireOptions(AProprietes);
  OptionsFormatZYV()->EcrireOptions(AProprietes);
}

}  // namespace nv
