// Storage of the former establishment tables: the codecs made from the declarations, the conversion of
// each old record into the shared tables, and the towns given to the establishments after the read.
#include "storage/timetable/net_table_zyv_etablissements_anciens.h"

#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

// Turns each old record into current articles as soon as it is loaded, so nothing stays in the old
// form. A school record gives a shared establishment, then its coordinates, then a base
// establishment pointing back to it. The base establishment's number then serves to record the
// Ident translation and to set the town label aside. The labels wait in the converter until
// `TraiterPostLecture`, which goes from base establishment to establishment and completes the
// coordinates. A teachers' establishment needs only a creation and a translation.
NV_STOCKAGE_DEFINITIONS(EtablissementZYVAvantDravon)
NV_STOCKAGE_DEFINITIONS(EtablissementVS)

namespace {

TBaseXiDrv* BaseDrv(TNetXi& ATable) { return ConversionDynamique<TBaseXiDrv>(ATable.BaseXi()); }

// Dereferences the base without a test, so each caller checks it first.
IPtr<IServiceEtablissement> ServiceEtablissement(TBaseXiDrv* ABaseXiDrv) {
  IPtr<IServiceEtablissement> service;
  GetService(ABaseXiDrv->ListeProxies(), service);
  return service;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TConvertisseurEtablissementZYVAvantDravon

TConvertisseurEtablissementZYVAvantDravon::TConvertisseurEtablissementZYVAvantDravon(TBaseXi* ABaseXi)
    : FBaseXiDrv(ConversionDynamique<TBaseXiDrv>(ABaseXi)) {}

// The post-read interface is tried first; other requests, the translator's own among them, fall
// through to the base class.
bool TConvertisseurEtablissementZYVAvantDravon::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IConvertisseurPostLecture>(this, iid, obj) ||
         TTranslateurCardinal::ObtenirInterface(iid, obj);
}

void TConvertisseurEtablissementZYVAvantDravon::MemoriserLocalisation(
    uint32_t ANumeroEtablissementBase, const TypeLocalisationEtablissement& ALocalisation) {
  // A second call for the same base establishment replaces the first localisation. The ordered map
  // gives `TraiterPostLecture` its number order.
  FCacheLocalisation[ANumeroEtablissementBase] = ALocalisation;
}

void TConvertisseurEtablissementZYVAvantDravon::TraiterPostLecture() {
  if (!FBaseXiDrv) return;
  auto* requetes = FBaseXiDrv->FRequetesEtablissement;
  auto* requetesBase = FBaseXiDrv->FRequetesEtablissementBase;
  if (!requetes || !requetesBase) return;
  TConvertisseurVilleDepartement villes(FBaseXiDrv);
  for (const auto& [etablissementBase, localisation] : FCacheLocalisation) {
    uint32_t departement = 0;
    uint32_t ville = 0;
    villes.ConvertirDepuisLibelles("", localisation.LibelleVille, departement, ville);
    // A label that gives neither leaves the coordinates as the read wrote them. One of the two is
    // enough to go on: town 0 with department 12 is still written.
    if (departement == 0 && ville == 0) continue;
    const uint32_t etablissement = requetesBase->NumeroEtablissement(etablissementBase);
    if (etablissement == 0) continue;
    // The whole coordinates record is handed back to the service, so it starts from the current
    // one; a blank one would not carry the address, postal code and telephones set during the
    // read.
    TypeCoordonneesEtablissement coordonnees = requetes->GetCoordonnees(etablissement);
    coordonnees.NumeroVille = ville;
    coordonnees.NumeroDepartement = departement;
    ServiceEtablissement(FBaseXiDrv)->ModifierCoordonnees(etablissement, coordonnees);
  }
}

// ---------------------------------------------------------------------------------------------------
// The conversions

void ConvertirEtablissementZYV(TNetXi& ATable, const TypeEtablissementZYVAvantDravon& AAncien, IPtr<IErreur>& AErreur) {
  TBaseXiDrv* base = BaseDrv(ATable);
  auto* requetes = base ? base->FRequetesEtablissement : nullptr;
  // `requetes` is null when the base is, so this test also covers the later uses of `base`. The
  // record is then left unconverted, with no error added.
  if (!requetes || !base->FEtablissement || !base->FEtablissementBase) return;
  // Values beyond the enumerations are refused with the record.
  const uint8_t rang = static_cast<uint8_t>(AAncien.RangEtablissement & 0xFF);
  // Tested before anything is created, so a refused record leaves no half-made establishment, and
  // the enumeration casts below rely on it. With an enumeration of three values, 0 to 2 pass and 3
  // is refused.
  if (rang >= NbValeurs<TypeRangEtablissement>() || AAncien.Statut >= NbValeurs<TypeStatutEtablissement>() ||
      AAncien.OrigineConstruction >= NbValeurs<TypeOrigineConstruction>()) {
    ATable.AjouterErreurDeserialisation(AErreur, MsgErreurLectureFlux);
    return;
  }
  IPtr<IServiceEtablissement> service = ServiceEtablissement(base);
  TypeEtablissement etablissement;
  // Fields the old record does not have keep the values set here.
  base->FEtablissement->InitialiserArticle(etablissement);
  etablissement.Nom = AAncien.Nom;
  etablissement.NumeroRNE = AAncien.NumeroRNE;
  etablissement.Statut = static_cast<TypeStatutEtablissement>(AAncien.Statut);
  etablissement.NumeroGenreEtablissement = AAncien.NumeroGenreEtablissement;
  etablissement.Academie = AAncien.Academie;
  uint32_t numeroEtablissement = 0;
  // Creation comes first because both the coordinates and the base establishment need the number
  // it returns.
  service->CreerSurModele(etablissement, numeroEtablissement);

  // Town and department are only texts here, so they stay out of the coordinates written below and
  // are recorded at the end under the base establishment's number.
  const TypeLocalisationEtablissement localisation{AAncien.Ville, AAncien.Departement};
  TypeCoordonneesEtablissement coordonnees;
  requetes->InitialiserCoordonnees(coordonnees);
  coordonnees.Adresse1 = AAncien.Adresse;
  coordonnees.CodePostal = AAncien.CP;
  coordonnees.TelSecretariat = AAncien.TelSecretariat;
  coordonnees.TelScolarite = AAncien.TelScolarite;
  coordonnees.Fax = AAncien.Fax;
  service->ModifierCoordonnees(numeroEtablissement, coordonnees);

  TypeEtablissementBase etablissementBase;
  base->FEtablissementBase->InitialiserArticle(etablissementBase);
  etablissementBase.Rang = static_cast<TypeRangEtablissement>(rang);
  // `TraiterPostLecture` follows this link back to find whose coordinates to complete.
  etablissementBase.NumeroEtablissement = numeroEtablissement;
  etablissementBase.Sensible = AAncien.Sensible;
  etablissementBase.DateFichiersSconet = AAncien.DateFichiersGEP;
  etablissementBase.NumeroRNESconet = AAncien.NumeroRNESTS;
  etablissementBase.AnneeScolaireSconet = AAncien.AnneeScolaireSTS;
  etablissementBase.OrigineConstruction = static_cast<TypeOrigineConstruction>(AAncien.OrigineConstruction);
  etablissementBase.CheminExportationTambrix = AAncien.CheminExportationTamBrix;
  const uint32_t numeroBase = base->FEtablissementBase->CreerCS(etablissementBase);

  if (TDictionnaireConvertisseurs* convertisseurs = ATable.Convertisseurs())
    if (auto* convertisseur = ConversionDynamique<TConvertisseurEtablissementZYVAvantDravon>(
            convertisseurs->Get(NomTranslateurEtablissementZYV))) {
      // The translation pairs Idents, hence `NumeroEnIdent`, while the localisation is keyed by
      // the number itself.
      convertisseur->Ajouter(AAncien.Ident, base->FEtablissementBase->NumeroEnIdent(numeroBase));
      convertisseur->MemoriserLocalisation(numeroBase, localisation);
    }
}

void ConvertirEtablissementVS(TNetXi& ATable, const TypeEtablissementVS& AAncien) {
  TBaseXiDrv* base = BaseDrv(ATable);
  if (!base || !base->FEtablissement) return;
  // Creation and translation share one try: if the creation throws, no translation is recorded for
  // the old Ident and the read goes on.
  try {
    uint32_t numero = 0;
    ServiceEtablissement(base)->Creer(AAncien.Nom, "",
                                      TypeUtilisationsEtablissement{TypeUtilisationEtablissement::UE_VSprof}, numero);
    if (TDictionnaireConvertisseurs* convertisseurs = ATable.Convertisseurs())
      convertisseurs->AjouterTranslation(NomTranslateurEtablissementVS, AAncien.Ident,
                                         base->FEtablissement->NumeroEnIdent(numero));
  } catch (...) {
  }
}

}  // namespace nv
