// Storage of the letters: the codecs made from the declarations, the references by genre, the readers of
// the older layouts and the predefined templates.
#include "storage/shared/net_table_drv_lettres.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/horloge.h"
#include "kernel/proxies_services.h"
#include "kernel/xi_client_serveur.h"
#include "model/params/requetes_visu_messages.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_cp_fichier_externe.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Finishes the reading and writing of letter templates and sent letters where plain field copies
// are not enough, and seeds the base with its predefined templates. Hooks named in the header's
// declarations receive one field and the record being filled; those of the older layouts hand over
// to one of the Finir functions, which convert the raw old codes left in the record and fill what
// the old layout lacks. They depend on field order, since a hook reads what earlier fields have
// stored. The initial-articles class works apart from this, pairing a constant table of templates
// with documents read from the configurable folder.
NV_STOCKAGE_DEFINITIONS(LettreTypeDRV)
NV_STOCKAGE_DEFINITIONS(LettreEnvoyeeDRV)

int32_t EntierDeOptionsVisibilite(const TypeOptionsVisibiliteMessage& AOptions) {
  // Each option weighs the square of its ordinal plus one: ordinals 2 and 5 give 9 + 36 = 45, and
  // an empty set gives 0. The constants written directly as _OptionsVisibilite further down follow
  // the same sum, so a change of weight or of enum order has to reach them too.
  int32_t somme = 0;
  // Only ordinals 0 to 5 are examined; a seventh option would be left out of the sum until this
  // bound is raised.
  for (int32_t i = 0; i < 6; ++i)
    if (AOptions.Contient(static_cast<TypeOptionVisibiliteMessage>(i))) somme += (i + 1) * (i + 1);
  return somme;
}

namespace {

// Single holder of the folder setting for the whole process, returned by reference so that the
// getter and the setter work on the same object. No value means the default folder. Being a local
// static, it is built at first use and does not depend on the initialisation order of other
// globals.
std::optional<std::string>& DossierModelesDefini() {
  static std::optional<std::string> dossier;
  return dossier;
}

}  // namespace

std::string DossierModelesCourrier() {
  const std::optional<std::string>& dossier = DossierModelesDefini();
  // The default is worked out at each call and not stored, so clearing the setting is enough to
  // come back to it.
  return dossier ? *dossier : RepertoireExecutable() + "lettres/";
}

void DefinirDossierModelesCourrier(const std::string& ADossier) {
  // The empty case leaves before back() is called, which is undefined on an empty string.
  if (ADossier.empty()) {
    DossierModelesDefini().reset();
    return;
  }
  // Guarantees the trailing delimiter that LireDocument relies on when it appends the file name:
  // "/data/modeles" is kept as "/data/modeles/", and a folder already ending in '/' is kept as it
  // is.
  DossierModelesDefini() = ADossier.back() == '/' ? ADossier : ADossier + '/';
}

// ---------------------------------------------------------------------------------------------------
// Shared by the letters and the SMS

namespace stockage {

// Turns a stored genre into the table where its Idents and numbers have a meaning; the same Ident
// under another genre is another person. Genre 5 and values outside 0 to 6 have no table and give
// nil, as does a nil base.
TXiClientServeur_* TableDuGenreMessage(TBaseXi* ABaseXi, int32_t AGenre) {
  if (!ABaseXi) return nullptr;
  auto table = [&](const TClasse& AClasse) { return ABaseXi->TableDeClasse(AClasse); };
  switch (AGenre) {
    case 0: return table(TXiProfesseur::ClasseStatique());
    case 1: return table(TXiResponsable::ClasseStatique());
    case 2: return table(TXiEleve::ClasseStatique());
    case 3: return table(TXiPresidentConseil::ClasseStatique());
    case 4: return table(TXiAutreParticipantConseil::ClasseStatique());
    case 6: return table(TXiInspecteurPedagogique::ClasseStatique());
    default: return nullptr;
  }
}

uint32_t CreerFichierExterneAncien(TContexteCodec& AContexte, const std::string& ANomFichier, uint32_t AGenre) {
  // The name is checked before any service is looked up, so a refused name is reported even when
  // the base has no external-file service.
  if (!TXiFichierExterne::EstCheminRelatifSur(ANomFichier)) {
    AContexte.AjouterErreur(FormaterMessage(MsgNomFichierCourrierRefuse, {ANomFichier}), true);
    return 0;
  }
  try {
    TBaseXi* base = AContexte.BaseXi();
    TListeProxiesServicesInvocables* liste = base ? base->ListeProxies() : nullptr;
    // A base without proxies or without this service gives 0 with no error added; only the refused
    // name above is reported.
    if (!liste || !liste->ProxyRecense(IServiceFichierExterne::IID)) return 0;
    IPtr<IServiceFichierExterne> service;
    GetService(liste, service);
    uint32_t numero = 0;
    service->AjouterFichier(ANomFichier, AGenre, numero, nullptr);
    return numero;
  } catch (...) {
    // An exception from the service stops here, so that one document that cannot be registered
    // does not interrupt the reading of the other records.
    return 0;
  }
}

std::string NomPrenomMessage(TBaseXi* ABaseXi, uint32_t ANumero, int32_t AGenre) {
  // Number 0 designates nobody, and the genre comes from stored data, so its range is checked
  // before it is cast to the enum.
  if (ANumero == 0 || AGenre < 0 || AGenre > 6) return std::string();
  const auto genre = static_cast<TypeGenreIndividuMessage>(AGenre);
  if (auto* baseZyv = ConversionDynamique<TBaseXiZYV>(ABaseXi)) {
    // The timetable base is tried first and its own query object is reused. When that object is
    // nil the answer is an empty name; the code does not fall back on the shared base below.
    auto* requetes = baseZyv->FRequetesVisuZYVMessage;
    return requetes ? requetes->NomPrenomIndividuNumeroEtGenre(ANumero, genre) : std::string();
  }
  auto* base = ConversionDynamique<TBaseXiDrv>(ABaseXi);
  if (!base) return std::string();
  // A shared base alone has no query object of the messages: the guardians and inspectors it knows.
  UniqueObjet<TRequetesVisuMessage> requetes(
      Creer<TRequetesVisuMessage>(base->FFichierExterne, base->FLettreType, base->FLettreEnvoyee, base->FSMSType,
                                  base->FSMSEnvoye, base->FResponsable, base->FInspecteurPedagogique, base->FCivilite));
  return requetes->NomPrenomIndividuNumeroEtGenre(ANumero, genre);
}

// AIdent only makes sense with its genre, so the genre has to be read and, for older layouts,
// already converted when this is called. The result is the number held in memory, not the stored
// Ident.
uint32_t LirePersonneMessage(TContexteCodec& AContexte, int32_t AGenre, uint32_t AIdent) {
  if (AGenre == static_cast<int32_t>(TypeGenreIndividuMessage::GIM_MaitreDeStage)) return 0;
  return ConvertirIdentEnNumero(TableDuGenreMessage(AContexte.BaseXi(), AGenre), AIdent, true, AContexte.Xi(),
                                AContexte.Erreur, false, 0);
}

// A person left 0 (an older letter's pupil target, an addressee that could not be found) writes Ident 0:
// the reading reports it, the writing keeps the message rather than refusing the whole base. A number
// that designates no person is still refused.
uint32_t EcrirePersonneMessage(TContexteCodec& AContexte, int32_t AGenre, uint32_t ANumero) {
  if (AGenre == static_cast<int32_t>(TypeGenreIndividuMessage::GIM_MaitreDeStage)) return 0;
  return ConvertirNumeroEnIdent(TableDuGenreMessage(AContexte.BaseXi(), AGenre), ANumero, false, AContexte.Xi(),
                                AContexte.Erreur, false, 0);
}

int32_t OptionsVisibiliteParGenre(int32_t AGenreDestinataire) {
  // Both values are sums as made by EntierDeOptionsVisibilite: 36 is 6², ordinal 5 alone, and 45
  // adds 3² for ordinal 2.
  return AGenreDestinataire == 1 || AGenreDestinataire == 2 ? 45 : 36;
}

}  // namespace stockage

namespace {

using stockage::TContexteCodec;

TXiLettreTypeDRV* TableLettreType(TContexteCodec& AContexte) {
  return static_cast<TXiLettreTypeDRV*>(stockage::TableDe<TXiLettreTypeDRV>(AContexte));
}

// The template of an older record, not mandatory, and the label a letter keeps of it (a default
// record's when there is none).
uint32_t LettreTypeAncienne(TContexteCodec& AContexte, uint32_t AIdent, std::string& ALibelle) {
  TXiLettreTypeDRV* table = TableLettreType(AContexte);
  const uint32_t numero = ConvertirIdentEnNumero(table, AIdent, false, AContexte.Xi(), AContexte.Erreur, false, 0);
  TypeLettreType modele;
  // Existence is checked before Get because a converted number alone does not prove that the
  // record is there.
  if (table && numero && table->Existe(numero))
    modele = table->Get(numero);
  else if (table)
    table->InitialiserArticle(modele);
  ALibelle = modele.Libelle;
  return numero;
}

// Only old genres 0, 1 and 2 are kept; any other becomes 0, so its Ident is then searched in the
// teachers' table.
int32_t GenreAncienZYV(int32_t AGenre) { return AGenre >= 0 && AGenre <= 2 ? AGenre : 0; }

// The old categories of this product: the layouts before the 15 format, then the one before the 16.
int32_t CategorieZYVAvant15(int32_t AAncienne) {
  switch (AAncienne) {
    case 1: return 17;
    case 2: return 10;
    case 3: return 18;
    case 4: return 19;
    case 5: return 20;
    default: return 16;
  }
}
// Codes 0 to 5 of the earlier layouts sit one place further here: old 2 gave 10 there, and 3 gives
// 10 here. The same byte therefore means different things in the two layouts (3 is 18 in the
// earlier one), and swapping the two functions would misfile records without any error. Codes
// outside 0 to 7 give 10.
int32_t CategorieZYVAvant16(int32_t AAncienne) {
  static constexpr int32_t categories[] = {15, 16, 17, 10, 18, 19, 20, 1};
  return AAncienne >= 0 && AAncienne <= 7 ? categories[AAncienne] : 10;
}

// The marks product's old kinds of letter as categories (a template's kind 13 is a guardian's letter
// without pupil).
int32_t CategorieDeGenreLettreTBX(int32_t AGenreLettre, bool AModele) {
  if (AGenreLettre >= 0 && AGenreLettre <= 10) return AGenreLettre;
  switch (AGenreLettre) {
    case 12: return 20;
    case 13: return AModele ? 20 : 21;
    case 14: return 0;
    case 15: return 1;
    case 16: return 2;
    case 19: return 11;
    case 20: return 12;
    case 21: return 13;
    case 22: return 14;
    default: return 10;
  }
}

// The marks product's old genres of person as target genres.
int32_t GenreCibleTBX(int32_t AAncien) {
  static constexpr int32_t genres[] = {2, 0, 1, 5, 4, 6};
  return AAncien >= 0 && AAncien <= 5 ? genres[AAncien] : 0;
}

// The origin of an older template of this product, from its label and old genre.
int32_t OrigineModeleZYV(const std::string& ALibelle, int32_t AGenreAncien) {
  if (ALibelle ==
      TexteTraduitSinon("NetTableDrv_LettreType_RS_DemandeRemplacement", "Lettre de demande de remplacement"))
    return 23;
  if (ALibelle == TexteTraduitSinon("NetTableDrv_LettreType_RS_Remplacement", "Lettre de remplacement")) return 24;
  if (ALibelle == TexteTraduitSinon("NetTableDrv_LettreType_RS_RecapAbsences", "Récapitulatif des absences")) return 26;
  if (ALibelle == TexteTraduitSinon("NetTableDrv_LettreType_RS_CertifScolarite", "Certificat de scolarité")) return 32;
  // Several predefined templates share this label, so only the genre tells them apart. It has to
  // be the raw old genre: a raw 3 gives origin 0 here, whereas after GenreAncienZYV it would be 0
  // and pass for the teachers' template, origin 25.
  if (ALibelle == TexteTraduitSinon("NetTableDrv_LettreType_RS_Convocations", "Convocations aux conseils")) {
    switch (AGenreAncien) {
      case 0: return 25;
      case 1: return 21;
      case 2: return 31;
      default: return 0;
    }
  }
  return 0;
}

// The origins of the marks product's predefined templates, by label.
int32_t OrigineModeleTBX(const std::string& ALibelle) {
  // Matching is exact, accents and punctuation included, and these labels are not translated. None
  // is longer than 20 characters, the width of the label field in that product's old template
  // layout.
  static const std::pair<const char*, int32_t> origines[] = {{"1er envoi-Absence", 1},
                                                             {"1er rappel-Absence", 2},
                                                             {"2ème rappel-Absence", 3},
                                                             {"1er envoi-Retard", 4},
                                                             {"Devoir supl", 5},
                                                             {"Exclusion_cours", 6},
                                                             {"Retenue", 7},
                                                             {"TIG", 8},
                                                             {"Avertissement", 9},
                                                             {"Blâme", 10},
                                                             {"Exclusion définitive", 11},
                                                             {"Exclusion temporaire", 12},
                                                             {"Exclusion internat", 13},
                                                             {"Exclusion DP", 14},
                                                             {"Certif_scolarité (1)", 15},
                                                             {"Certif_scolarité (2)", 16},
                                                             {"Décharge", 17},
                                                             {"ASSR", 18},
                                                             {"Site internet", 19},
                                                             {"Visite médicale", 20},
                                                             {"Mot de passe", 22},
                                                             {"Absences stagiaire", 27},
                                                             {"Convention stage CLG", 28},
                                                             {"Convention stage LP", 29},
                                                             {"Espace Académie", 30}};
  for (const auto& [libelle, origine] : origines)
    if (ALibelle == libelle) return origine;
  return 0;
}

// What the older templates of this product lack, once the category rule of their version is known.
void FinirModeleZYV(TContexteCodec& AContexte, const std::string& ANom, TypeLettreType& AArticle,
                    int32_t (*ACategorie)(int32_t)) {
  // On entry the record holds the label and the raw old category and genre. The steps below
  // overwrite those codes in place, so running this twice on one record would convert codes that
  // are already converted.
  AArticle.NumeroFichierExterne = stockage::CreerFichierExterneAncien(AContexte, ANom, GFEX_LettreType);
  // Kept aside because the origin needs the raw genre, while the field itself is narrowed to 0, 1
  // or 2 further down.
  const int32_t genreAncien = AArticle._GenreDestinataire;
  AArticle._OrigineCreation = OrigineModeleZYV(AArticle.Libelle, genreAncien);
  AArticle._Categorie = ACategorie(AArticle._Categorie);
  AArticle.IdentLettreTypeSuivante = 0;
  AArticle.DelaiLettreTypeSuivante = 0;
  AArticle._GenreDestinataire = GenreAncienZYV(genreAncien);
  // Must come after both conversions, since 20 is a new category code. In the layout before 15, a
  // guardian's template of old category 5 becomes 20 and targets the guardian (1); old category 2
  // becomes 10 and targets a pupil (2).
  AArticle._GenreCible =
      AArticle._GenreDestinataire == 1 && AArticle._Categorie != 20 ? 2 : AArticle._GenreDestinataire;
  AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PNV_ZYV};
  AArticle._OptionsVisibilite = stockage::OptionsVisibiliteParGenre(AArticle._GenreDestinataire);
  AArticle.FichierPresent = false;
  AArticle.EstExtrait = true;
}

// What the older letters of this product lack (the raw old genre, category and addressee are in the
// record).
void FinirLettreZYV(TContexteCodec& AContexte, uint32_t AIdentLettreType, TypeLettreEnvoyee& AArticle,
                    int32_t (*ACategorie)(int32_t)) {
  // The genre is settled first because the next two steps use it to choose the table of the
  // addressee and to find the name.
  AArticle._GenreDestinataire = GenreAncienZYV(AArticle._GenreDestinataire);
  // NumeroDestinataire holds the stored Ident until this line and the number in memory after it.
  // The name lookup that follows expects the number, so the two calls cannot change places.
  AArticle.NumeroDestinataire =
      stockage::LirePersonneMessage(AContexte, AArticle._GenreDestinataire, AArticle.NumeroDestinataire);
  AArticle.NomDestinataire =
      stockage::NomPrenomMessage(AContexte.BaseXi(), AArticle.NumeroDestinataire, AArticle._GenreDestinataire);
  AArticle._Categorie = ACategorie(AArticle._Categorie);
  AArticle.ProduitEnvoyeur = PNV_ZYV;
  AArticle.NumeroLettreType = LettreTypeAncienne(AContexte, AIdentLettreType, AArticle.LibelleLettreType);
  // A guardian's letter is taken to concern a pupil unless its converted category is 20. The old
  // layout does not say which pupil, so the target stays 0 with an empty name; in the other cases
  // the addressee is also the target.
  const bool responsableDEleve = AArticle._GenreDestinataire == 1 && AArticle._Categorie != 20;
  AArticle._GenreCible = responsableDEleve ? 2 : AArticle._GenreDestinataire;
  AArticle.NomCible = responsableDEleve ? std::string() : AArticle.NomDestinataire;
  AArticle.NumeroCible = responsableDEleve ? 0 : AArticle.NumeroDestinataire;
  AArticle.NomClasseCible.clear();
}

// What the marks product's letters lack; AGenreLettre: the old kind of letter, none before 10.0.0.
void FinirLettreTBX(TContexteCodec& AContexte, TypeLettreEnvoyee& AArticle, std::optional<int32_t> AGenreLettre) {
  // The old layout puts raw values in fields that have another meaning in the current record. They
  // are all copied before the first assignment, because the same fields receive the converted
  // values below.
  const int32_t genreAncien = AArticle._GenreCible;
  const uint32_t identPersonne = AArticle.NumeroCible;
  const uint32_t identLettreType = AArticle.NumeroLettreType;
  const std::string nomStocke = AArticle.NomDestinataire;

  AArticle._GenreCible = GenreCibleTBX(genreAncien);
  if (AArticle._GenreCible == 1) {
    AArticle.NumeroCible = stockage::LirePersonneMessage(AContexte, 1, identPersonne);
  } else {
    AContexte.AjouterErreur(MsgGenreDestinataireInexistantLettre, true);
    AArticle.NumeroCible = 0;
  }
  AArticle.ProduitEnvoyeur = PNV_TAMBRIX;
  AArticle.NumeroLettreType = LettreTypeAncienne(AContexte, identLettreType, AArticle.LibelleLettreType);
  // Without a kind of letter, the category and the addressee genre come from the template when it
  // is in the table; this works on the number just converted above, not on the stored Ident.
  if (!AGenreLettre) {
    TXiLettreTypeDRV* table = TableLettreType(AContexte);
    if (table && AArticle.NumeroLettreType && table->Existe(AArticle.NumeroLettreType)) {
      const TypeLettreType modele = table->Get(AArticle.NumeroLettreType);
      AArticle._Categorie = modele._Categorie;
      AArticle._GenreDestinataire = modele._GenreDestinataire;
    } else {
      // With no template either, the old genre decides alone. Old genre 0 gives target genre 2,
      // hence category 10 and addressee genre 1, a guardian written to about a pupil; old genre 2
      // gives category 20 with the guardian as both target and addressee.
      AArticle._Categorie = genreAncien == 2 ? 20 : 10;
      AArticle._GenreDestinataire = AArticle._GenreCible == 2 ? 1 : AArticle._GenreCible;
    }
  } else {
    AArticle._Categorie = CategorieDeGenreLettreTBX(*AGenreLettre, false);
    if (genreAncien == 0)
      AArticle._GenreDestinataire = *AGenreLettre == 10 || *AGenreLettre == 22 ? 1 : 2;
    else
      AArticle._GenreDestinataire = GenreCibleTBX(genreAncien);
  }
  AArticle.NomCible.clear();
  AArticle.NomClasseCible.clear();
  AArticle.NomDestinataire = genreAncien == 0 ? nomStocke : AArticle.NomCible;
  AArticle.NumeroDestinataire = AArticle._GenreDestinataire == 2 ? AArticle.NumeroCible : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TReglesNetLettreType

void TReglesNetLettreType::FichierPresent(stockage::TContexteCodec&, const bool& AValeur, TypeLettreType& AArticle) {
  AArticle.FichierPresent = AValeur;
  // EstExtrait has no field in the stored layouts, so each way of reading a template has to set
  // it; the older layouts do so in their own hooks.
  AArticle.EstExtrait = true;
}

void TReglesNetLettreType::FichierPresent(stockage::TContexteCodec&, const TypeLettreType& AArticle, bool& AValeur) {
  AValeur = AArticle.FichierPresent;
}

// The file name is declared after the label, the category and the genre, which the conversion
// needs. Moving this hook before them in the declaration would convert a record whose codes are
// not read yet. The creation date and the default-proposal flag come later and are not touched
// here.
void TReglesNetLettreType::FichierZYVAvant15(stockage::TContexteCodec& AContexte, const std::string& ANom,
                                             TypeLettreType& AArticle) {
  FinirModeleZYV(AContexte, ANom, AArticle, &CategorieZYVAvant15);
}

void TReglesNetLettreType::FichierZYVAvant16(stockage::TContexteCodec& AContexte, const std::string& ANom,
                                             TypeLettreType& AArticle) {
  FinirModeleZYV(AContexte, ANom, AArticle, &CategorieZYVAvant16);
}

void TReglesNetLettreType::FichierTBX(stockage::TContexteCodec& AContexte, const std::string& ANom,
                                      TypeLettreType& AArticle) {
  AArticle.NumeroFichierExterne = stockage::CreerFichierExterneAncien(AContexte, ANom, GFEX_LettreType);
  // The raw kind is saved because _Categorie is replaced two lines below, while the genre and
  // visibility choices still depend on the old kind.
  const int32_t genreLettre = AArticle._Categorie;
  AArticle._OrigineCreation = OrigineModeleTBX(AArticle.Libelle);
  AArticle._Categorie = CategorieDeGenreLettreTBX(genreLettre, true);
  // Kinds not named in this chain, such as 0 to 10, 12, 19, 20 and 22, end in the last branch and
  // address the guardian.
  if (genreLettre == 11 || genreLettre >= 23)
    AArticle._GenreDestinataire = 0;
  else if (genreLettre == 13 || genreLettre == 14 || genreLettre == 15 || genreLettre == 16 || genreLettre == 21)
    AArticle._GenreDestinataire = 5;
  else if (genreLettre == 17)
    AArticle._GenreDestinataire = 4;
  else if (genreLettre == 18)
    AArticle._GenreDestinataire = 6;
  else
    AArticle._GenreDestinataire = 1;
  // That product's layout has no such field, so a value is given here; the older layouts of the
  // other product store it and read it after their hook.
  AArticle.ProposeeParDefaut = false;
  AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PNV_TAMBRIX};
  // The test uses the converted category. Kind 12 becomes category 20 and targets the guardian;
  // kind 3 keeps category 3 and targets a pupil.
  if (AArticle._GenreDestinataire == 1)
    AArticle._GenreCible = AArticle._Categorie == 20 ? 1 : 2;
  else if (AArticle._GenreDestinataire == 5)
    AArticle._GenreCible = AArticle._Categorie == 10 ? 5 : 2;
  else
    AArticle._GenreCible = AArticle._GenreDestinataire;
  // The origin is tested before the kind, so a template labelled "Mot de passe" (origin 22) gets 4
  // whatever its kind. The values are sums of squares as in EntierDeOptionsVisibilite: 34 is 9 +
  // 25, 53 is 1 + 16 + 36 and 70 is 9 + 25 + 36. Kinds left over, such as 10 or 12, get 0, no
  // option at all.
  if (AArticle._OrigineCreation == 19)
    AArticle._OptionsVisibilite = 25;
  else if (AArticle._OrigineCreation == 22)
    AArticle._OptionsVisibilite = 4;
  else if ((genreLettre >= 0 && genreLettre <= 9) || genreLettre == 19 || genreLettre == 20)
    AArticle._OptionsVisibilite = 45;
  else if (genreLettre == 13 || genreLettre == 21)
    AArticle._OptionsVisibilite = 34;
  else if (genreLettre >= 14 && genreLettre <= 16)
    AArticle._OptionsVisibilite = 70;
  else if (genreLettre == 18)
    AArticle._OptionsVisibilite = 53;
  else
    AArticle._OptionsVisibilite = 0;
  AArticle.FichierPresent = false;
  AArticle.EstExtrait = true;
}

// ---------------------------------------------------------------------------------------------------
// TReglesNetLettreEnvoyee

void TReglesNetLettreEnvoyee::Destinataire(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                           TypeLettreEnvoyee& AArticle) {
  // The genre field is declared before this hook, in both directions of the same layout; it has to
  // stay so, or the Ident would be looked up in the table of a genre not yet read.
  AArticle.NumeroDestinataire = stockage::LirePersonneMessage(AContexte, AArticle._GenreDestinataire, AIdent);
}

void TReglesNetLettreEnvoyee::Destinataire(stockage::TContexteCodec& AContexte, const TypeLettreEnvoyee& AArticle,
                                           uint32_t& AIdent) {
  AIdent = stockage::EcrirePersonneMessage(AContexte, AArticle._GenreDestinataire, AArticle.NumeroDestinataire);
}

void TReglesNetLettreEnvoyee::Cible(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                    TypeLettreEnvoyee& AArticle) {
  // Uses _GenreCible, not the addressee's genre: the two often differ, as for a guardian written
  // to about a pupil.
  AArticle.NumeroCible = stockage::LirePersonneMessage(AContexte, AArticle._GenreCible, AIdent);
}

void TReglesNetLettreEnvoyee::Cible(stockage::TContexteCodec& AContexte, const TypeLettreEnvoyee& AArticle,
                                    uint32_t& AIdent) {
  AIdent = stockage::EcrirePersonneMessage(AContexte, AArticle._GenreCible, AArticle.NumeroCible);
}

void TReglesNetLettreEnvoyee::Fichier(stockage::TContexteCodec& AContexte, const std::string& ANom,
                                      TypeLettreEnvoyee& AArticle) {
  // Only stores the document's number, leaving the other raw values for the hook on the layout's
  // last meaningful field. The genre passed here differs from the one used for templates, which
  // keeps the two sorts of document apart.
  AArticle.NumeroFichierExterne = stockage::CreerFichierExterneAncien(AContexte, ANom, GFEX_LettreEnvoyee);
}

// Also serves the layout before 14.0.2, which differs by a shorter file name but uses the same
// category codes.
void TReglesNetLettreEnvoyee::FinZYVAvant15(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                            TypeLettreEnvoyee& AArticle) {
  FinirLettreZYV(AContexte, AIdent, AArticle, &CategorieZYVAvant15);
}

void TReglesNetLettreEnvoyee::FinZYVAvant16(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                            TypeLettreEnvoyee& AArticle) {
  FinirLettreZYV(AContexte, AIdent, AArticle, &CategorieZYVAvant16);
}

void TReglesNetLettreEnvoyee::FichierFinTBXAvant10(stockage::TContexteCodec& AContexte, const std::string& ANom,
                                                   TypeLettreEnvoyee& AArticle) {
  // In this layout the file name is the last field, so one hook both registers the document and
  // finishes the record. No kind of letter is stored, hence the nullopt.
  Fichier(AContexte, ANom, AArticle);
  FinirLettreTBX(AContexte, AArticle, std::nullopt);
}

void TReglesNetLettreEnvoyee::FinTBXAvant11(stockage::TContexteCodec& AContexte, const uint8_t& AGenreLettre,
                                            TypeLettreEnvoyee& AArticle) {
  // This layout ends with one more byte, the kind of letter, which is why the finishing waits for
  // this hook and not for the file name.
  FinirLettreTBX(AContexte, AArticle, static_cast<int32_t>(AGenreLettre));
}

// ---------------------------------------------------------------------------------------------------
// TGestionnaireArticlesInitiauxLettreType

namespace {

// One row of the predefined templates. Cle completes the translation key and Libelle is the text
// used when there is no translation; neither is unique, whereas Fichier and Origine differ from
// row to row.
struct TModelePredefini {
  const char* Cle;
  const char* Libelle;
  const char* Fichier;
  int32_t Origine;
  TypeCategorieMessage Categorie;
  TypeGenreIndividuMessage Genre;
  TypeOptionsVisibiliteMessage Visibilite;
};

using enum TypeOptionVisibiliteMessage;
using enum TypeGenreIndividuMessage;
using enum TypeCategorieMessage;

// A template is searched by label and addressee genre, so that pair must stay distinct: the four
// "Convocations" rows differ by their genre. A new row repeating a pair would find the existing
// template instead of getting its own.
const TModelePredefini ModelesPredefinis[] = {
    {"MotDePasse", "Mot de passe", "PROF_MDP.COU", 22, CM_MotDePasse, GIM_Professeur, {OVM_Client}},
    {"DemandeRemplacement",
     "Lettre de demande de remplacement",
     "PROF_DEMANDEREMP.COU",
     23,
     CM_DemandePourRemplacement,
     GIM_Professeur,
     {OVM_VS}},
    {"Remplacement", "Lettre de remplacement", "PROF_REMP.COU", 24, CM_Remplacement, GIM_Professeur, {OVM_VS}},
    {"RecapAbsences", "Récapitulatif des absences", "PROF_RECAPABS.COU", 26, CM_Absence, GIM_Professeur, {OVM_VS}},
    {"Convocations", "Convocations aux conseils", "PROF_CONS.COU", 25, CM_Conseil, GIM_Professeur, {OVM_VS}},
    {"Convocations",
     "Convocations aux conseils",
     "RESP_CONSEIL.COU",
     21,
     CM_Conseil,
     GIM_Responsable,
     {OVM_Eleves, OVM_VS}},
    {"Convocations", "Convocations aux conseils", "ELEV_CONS.COU", 31, CM_Conseil, GIM_Eleve, {OVM_Eleves, OVM_VS}},
    {"Convocations", "Convocations aux conseils", "PERS_CONSEIL.COU", 33, CM_Conseil, GIM_Personnel, {OVM_VS}},
    {"CertifScolarite", "Certificat de scolarité", "ELEVE_CERTIF.COU", 32, CM_Divers, GIM_Eleve, {OVM_Eleves, OVM_VS}},
};

// The document of a row, copied whole into a stream positioned at 0; nil when the folder or the file
// is missing or cannot be read.
UniqueObjet<TFluxSerialisable> LireDocument(const std::string& ANomFichier) {
  const std::string chemin = DossierModelesCourrier() + ANomFichier;
  if (!TFile::Exists(chemin)) return nullptr;
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return nullptr;
  const std::string contenu((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  if (fichier.bad()) return nullptr;
  UniqueObjet<TFluxSerialisable> flux(Creer<TFluxSerialisable>());
  // An empty file still gives a stream, of length 0, and not nil; callers treat only nil as a
  // missing document.
  if (!contenu.empty()) flux->WriteBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
  // Writing has moved the position to the end, so without this a reader would find nothing left to
  // read.
  flux->SetPosition(0);
  return flux;
}

}  // namespace

void TGestionnaireArticlesInitiauxLettreType::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiLettreTypeDRV* table = FBaseXiDrv->FLettreType;
  TXiFichierExterne* fichiers = FBaseXiDrv->FFichierExterne;
  if (!table) return;
  for (const TModelePredefini& modele : ModelesPredefinis) {
    const std::string libelle =
        TexteTraduitSinon(std::string("NetTableDrv_LettreType_RS_") + modele.Cle, modele.Libelle);
    const int32_t genre = GenreIndividuMessageEnEntier(modele.Genre);
    // The functions below capture this iteration's variables by reference. They are valid only
    // until the end of the loop body, so they must not be kept after TrouverOuCreer returns.
    TLignePredefinie ligne;
    // Named after the file because labels repeat between rows.
    ligne.Nom = std::string("LETTRETYPE (") + modele.Fichier + ")";
    ligne.ParLibelle = [&] { return table->NumeroArticleDeLibelleEtDestinataire(libelle, genre); };
    // A template found: its document replaced when the base's copy no longer matches its record.
    ligne.MarquerOrigine = [&](uint32_t ANumero) {
      // The document is read before anything is compared: when the folder lacks it, a template
      // already in the base keeps what it has.
      UniqueObjet<TFluxSerialisable> flux = LireDocument(modele.Fichier);
      if (!flux || !fichiers) return;
      bool synchrone = false;
      fichiers->FichierSynchroneBase(table->Get(ANumero).NumeroFichierExterne, synchrone);
      // A copy that still matches its record is left alone, so an unchanged template is not
      // modified at each run.
      if (synchrone) return;
      IPtr<IServiceLettreTypeDrv> service;
      GetServiceLettreTypeDrv(FBaseXiDrv->ListeProxies(), service);
      service->ModifierEnregistrementStreamFichier(ANumero, flux.get());
    };
    ligne.Creer = [&]() -> uint32_t {
      UniqueObjet<TFluxSerialisable> flux = LireDocument(modele.Fichier);
      // Without its document a template is not created, and 0 is returned as the number.
      if (!flux) return 0;
      IPtr<IServiceLettreTypeDrv> service;
      GetServiceLettreTypeDrv(FBaseXiDrv->ListeProxies(), service);
      uint32_t numero = 0;
      // The label given is the translated one that ParLibelle searches, so the next run finds this
      // template instead of creating a second one. The row's genre is passed twice, as addressee
      // and as target.
      service->Creer(modele.Fichier, flux.get(), modele.Origine, libelle, modele.Categorie, 0, 0, MaintenantLocal(),
                     modele.Genre, modele.Genre, true, TypeProduitsMessage{PNV_ZYV}, modele.Visibilite, numero);
      return numero;
    };
    table->AjouterPreExistants(TrouverOuCreer(ligne, AChercherSeulement));
  }
}

}  // namespace nv
