// Storage of the course labels: the codecs made from the declaration, the standard labels and their
// resource strings, the conversion of the older labels and the deletion of the former ones.
#include "storage/shared/net_table_drv_etiquette_cours.h"

#include <array>
#include <map>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/textes_traduits.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

namespace {

using O = TypeOrigineCreationEtiquetteCours;
using G = TypeGenreRessource;

// Gives a base its sixteen standard course labels and brings the labels of older bases in line
// with them. The table of default texts feeds resource strings, which TextesEtiquetteStandard
// loads by origin for both conversion and creation. For an older base, PreparerEtiquettesCours
// clears the collected numbers and installs the handler, LibelleAncien converts labels as they are
// read, the handler collects former labels and then finds or creates the standard ones, and
// SupprimerEtiquettesCollectees deletes the collected ones. The collected set lives in the
// transactional singletons of the base, so these steps must run in that order on the same base.
constexpr const char* UniteRessources = "NetTableDrv_EtiquetteCours";

struct TLigneStandard {
  // Ends the resource name in the five columns, so it must be unique in the table: two equal
  // suffixes would declare the same names twice.
  const char* Suffixe;
  const char* Raison;
  const char* LibelleProf;
  const char* LibelleClasse;
  const char* LibelleSalle;
  const char* Code;
};

// The standard labels of origins 1 to 16, in their default language.
constexpr TLigneStandard LignesStandard[16] = {
    {"MotAdm", "motif administratif", "Abs administrative", "Prof. absent", "Prof. absent", "AB"},
    {"MotPerso", "motif personnel", "Abs personnelle", "Prof. absent", "Prof. absent", "AB"},
    {"MotAcco", "motif accompagnateur", "Accompagnement", "Prof. absent", "Prof. absent", "AB"},
    {"AbsClasse", "Absence de classe", "Classe absente", "Absente", "Classe absente", "AB"},
    {"AnnuleParConseil", "Conseil de classe", "Conseil de classe", "Conseil de classe", "Conseil de classe", "CC"},
    {"CA", "Annulation de séance", "Cours annulé", "Cours annulé", "Cours annulé", "CA"},
    {"DP", "Déplacement de séance", "Cours déplacé", "Cours déplacé", "Cours déplacé", "DP"},
    {"EXC", "Création d'une séance", "Exceptionnel", "Exceptionnel", "Exceptionnel", "EX"},
    {"MN", "Maintien de séance", "Cours maintenu", "Cours maintenu", "Cours maintenu", "MN"},
    {"MD", "Modification de séance", "Cours modifié", "Cours modifié", "Cours modifié", "MD"},
    {"PM", "Permanence", "Permanence", "Permanence", "Permanence", "PM"},
    {"RP", "Remplacement", "Remplacement", "Remplacement", "Remplacement", "RP"},
    {"Autre", "Autres", "?", "?", "?", "?"},
    {"Reporte", "Reporté", "Reporté", "Reporté", "Reporté", "RT"},
    {"Report", "Report", "Report", "Report", "Report", "RT"},
    {"ReservationSalle", "Réservation de salle", "Réservation de salle", "Réservation de salle", "Réservation de salle",
     "RS"},
};

// Holds the addresses of the declared strings, not their texts, so a text is looked up when it is
// loaded and not frozen at declaration.
struct TRessourcesStandard {
  const TChaineRessource* Raison;
  const TChaineRessource* LibelleProf;
  const TChaineRessource* LibelleClasse;
  const TChaineRessource* LibelleSalle;
  const TChaineRessource* Code;
};

// The name is built from column and suffix: "Raison" and "MotAdm" give "RS_RaisonMotAdm".
const TChaineRessource& Declarer(const char* AColonne, const char* ASuffixe, const char* ATexte) {
  return DeclarerChaineRessource(UniteRessources, std::string("RS_") + AColonne + ASuffixe, ATexte);
}

// Declared once, at the first use (or at start-up, below).
const std::array<TRessourcesStandard, 16>& RessourcesStandard() {
  // A local static is initialised once even with concurrent first calls, and is ready whichever
  // initialiser asks for it first.
  static const std::array<TRessourcesStandard, 16> ressources = [] {
    std::array<TRessourcesStandard, 16> r{};
    for (size_t i = 0; i < 16; ++i) {
      const TLigneStandard& l = LignesStandard[i];
      r[i] = {&Declarer("Raison", l.Suffixe, l.Raison), &Declarer("LibelleProf", l.Suffixe, l.LibelleProf),
              &Declarer("LibelleClasse", l.Suffixe, l.LibelleClasse),
              &Declarer("LibelleSalle", l.Suffixe, l.LibelleSalle), &Declarer("Code", l.Suffixe, l.Code)};
    }
    return r;
  }();
  return ressources;
}
// The comma expression runs RessourcesStandard for its effect and yields true; without this
// constant the strings would stay undeclared until a first label is requested.
[[maybe_unused]] const bool GRessourcesDeclarees = (RessourcesStandard(), true);

// The former standard labels by translation key, and their successors (0: none).
constexpr struct {
  const char* Cle;
  O Origine;
} AnciennesEtiquettesStandard[] = {
    {"WinEtiquetteCours_RS_EtiquetteCoursAbsence", O::OCEC_Utilisateur},
    {"WinEtiquetteCours_RS_EtiquetteCoursAnnule", O::OCEC_Pre_Annule},
    {"WinEtiquetteCours_RS_EtiquetteCoursATraiter", O::OCEC_Pre_ATraiter},
    {"WinEtiquetteCours_RS_EtiquetteCoursMaintenu", O::OCEC_Pre_Maintenu},
    {"WinEtiquetteCours_RS_EtiquetteCoursDeplace", O::OCEC_Pre_Deplace},
    {"WinEtiquetteCours_RS_EtiquetteCoursRemplacement", O::OCEC_Pre_Remplacement},
    {"WinEtiquetteCours_RS_EtiquetteCoursExceptionnel", O::OCEC_Pre_Exceptionnel},
    {"WinEtiquetteCours_RS_EtiquetteCoursModifie", O::OCEC_Pre_Modifie},
    {"WinEtiquetteCours_RS_EtiquetteCoursPermanence", O::OCEC_Pre_Permanence},
};

// Text to origin with the current translations; a later key of the same text replaces an earlier one.
// A key without translation gives no text: an empty old label is no former standard label.
std::map<std::string, O> CarteAnciennesEtiquettes() {
  std::map<std::string, O> carte;
  for (const auto& ancienne : AnciennesEtiquettesStandard) {
    std::string texte = TexteTraduit(ancienne.Cle);
    if (!texte.empty()) carte[std::move(texte)] = ancienne.Origine;
  }
  return carte;
}

// The standard texts into the record: reason, teachers', classes' and rooms' labels, code.
void AppliquerTextesStandard(const TTextesEtiquetteStandard& ATextes, TypeEtiquetteCours& AArticle) {
  // Groups and class parts are left untouched: a recognised older label keeps its own text there,
  // while TrouverOuCreerEtiquette clears both.
  AArticle.Raison = ATextes.Raison;
  AArticle.Libelles[G::Professeur] = ATextes.LibelleProf;
  AArticle.Libelles[G::Classe] = ATextes.LibelleClasse;
  AArticle.Libelles[G::Salle] = ATextes.LibelleSalle;
  AArticle.Code = ATextes.Code;
}

void TexteDansLibelles(const std::string& ATexte, TypeEtiquetteCours& AArticle) {
  for (G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle}) AArticle.Libelles[genre] = ATexte;
}

// The labels collected for a base, in its transactional singletons (created on first use).
std::set<uint32_t>& Collecte(TBaseXi* ABaseXi) {
  return ABaseXi->ObjetsTransactionnels().Singleton<TEtiquettesPreExistantesASupprimer>()->Numeros;
}

void Collecter(TBaseXi* ABaseXi, uint32_t ANumero) { Collecte(ABaseXi).insert(ANumero); }

// Takes the numbers out by swapping, so a second call returns an empty set. Trouver is used
// instead of Singleton so that asking does not create the object; a null base gives an empty set.
std::set<uint32_t> Retirer(TBaseXi* ABaseXi) {
  std::set<uint32_t> numeros;
  if (ABaseXi)
    if (auto* o = ABaseXi->ObjetsTransactionnels().Trouver(TEtiquettesPreExistantesASupprimer::ClasseStatique()))
      numeros.swap(static_cast<TEtiquettesPreExistantesASupprimer*>(o)->Numeros);
  return numeros;
}

}  // namespace

TTextesEtiquetteStandard TextesEtiquetteStandard(TypeOrigineCreationEtiquetteCours AOrigine) {
  const auto indice = static_cast<size_t>(AOrigine);
  // Origin 0 and values above 16 have no row and give empty texts. The others are shifted by one:
  // origin 11 reads index 10, "Permanence" with code "PM".
  if (indice == 0 || indice > 16) return {};
  const TRessourcesStandard& r = RessourcesStandard()[indice - 1];
  return {ChargerChaineRessource(*r.Raison), ChargerChaineRessource(*r.LibelleProf),
          ChargerChaineRessource(*r.LibelleClasse), ChargerChaineRessource(*r.LibelleSalle),
          ChargerChaineRessource(*r.Code)};
}

// The record is first filled as a user label, then upgraded if the text is a former standard
// label. The comparison is exact, case included. The record is changed even when the result is
// false, so callers pass a copy.
bool ReconnaitreAncienneEtiquettePreExistante(const std::string& AText, TypeEtiquetteCours& AArticle) {
  AArticle.OrigineCreation = O::OCEC_Utilisateur;
  AArticle.Raison = AText;
  TexteDansLibelles(AText, AArticle);
  const std::map<std::string, O> carte = CarteAnciennesEtiquettes();
  const auto it = carte.find(AText);
  if (it == carte.end()) return false;
  // A former label without successor is still recognised: the record stays a user label with its
  // old text, but true lets the handler for older bases collect it.
  if (it->second == O::OCEC_Utilisateur) return true;
  AArticle.OrigineCreation = it->second;
  AppliquerTextesStandard(TextesEtiquetteStandard(it->second), AArticle);
  return true;
}

void ConvertirAncienneEtiquette(const std::string& ARaison, const std::string& ACode, TypeEtiquetteCours& AArticle) {
  AArticle.OrigineCreation = O::OCEC_Utilisateur;
  AArticle.Code = ACode;
  AArticle.Raison = ARaison;
  TexteDansLibelles(ARaison, AArticle);
  // Case is ignored here, unlike in ReconnaitreAncienneEtiquettePreExistante. With the default
  // texts, "PERMANENCE" matches origin 11, and its code and labels are replaced by the standard
  // ones, code "PM". Without a match the user label keeps its own code and reason.
  const std::string raison = MajusculesLocale(ARaison);
  for (size_t o = 1; o <= 16; ++o) {
    const auto origine = static_cast<O>(o);
    const TTextesEtiquetteStandard textes = TextesEtiquetteStandard(origine);
    if (raison == MajusculesLocale(textes.Raison)) {
      AArticle.OrigineCreation = origine;
      AppliquerTextesStandard(textes, AArticle);
      return;
    }
  }
}

// Returns a copy and leaves the collected set in place, so reading it does not cancel the later
// deletion; Retirer is the one that empties it.
std::set<uint32_t> EtiquettesPreExistantesASupprimer(TBaseXi* ABaseXi) {
  if (!ABaseXi) return {};
  auto* o = ABaseXi->ObjetsTransactionnels().Trouver(TEtiquettesPreExistantesASupprimer::ClasseStatique());
  return o ? static_cast<TEtiquettesPreExistantesASupprimer*>(o)->Numeros : std::set<uint32_t>{};
}

void TReglesNetEtiquetteCours::LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                                             TypeEtiquetteCours& AArticle) {
  // The code is read from the record, so it must have been loaded before this hook runs. It serves
  // only the unrecognised case, where the conversion writes it back.
  const std::string code = AArticle.Code;
  // The record a recognised label is built on keeps the code of a new label.
  TypeEtiquetteCours reconnue = AArticle;
  // The default code matters for a recognised label without successor; one with a successor gets
  // the standard code instead. If the table is not a TXiEtiquetteCours, the code is left empty.
  if (auto* etiquettes = ConversionDynamique<TXiEtiquetteCours>(AContexte.Xi())) {
    TypeEtiquetteCours neuve;
    etiquettes->InitialiserArticle(neuve);
    reconnue.Code = neuve.Code;
  } else {
    reconnue.Code.clear();
  }
  if (ReconnaitreAncienneEtiquettePreExistante(ALibelle, reconnue))
    AArticle = std::move(reconnue);
  else
    ConvertirAncienneEtiquette(ALibelle, code, AArticle);
}

// Generates the load and save hooks of one resource kind, both on the same entry of Libelles. The
// kinds expanded below are the five that TexteDansLibelles fills.
#define NV_LIBELLE_GENRE(Nom)                                                                                \
  void TReglesNetEtiquetteCours::Libelle##Nom(stockage::TContexteCodec&, const std::string& AValeur,         \
                                              TypeEtiquetteCours& AArticle) {                                \
    AArticle.Libelles[G::Nom] = AValeur;                                                                     \
  }                                                                                                          \
  void TReglesNetEtiquetteCours::Libelle##Nom(stockage::TContexteCodec&, const TypeEtiquetteCours& AArticle, \
                                              std::string& AValeur) {                                        \
    AValeur = AArticle.Libelles[G::Nom];                                                                     \
  }
NV_LIBELLE_GENRE(Professeur)
NV_LIBELLE_GENRE(Groupe)
NV_LIBELLE_GENRE(Classe)
NV_LIBELLE_GENRE(PartieDivision)
NV_LIBELLE_GENRE(Salle)
#undef NV_LIBELLE_GENRE

void TGestionnaireArticlesInitiauxEtiquetteCours::TrouverOuCreerEtiquette(bool AChercherSeulement,
                                                                          TypeOrigineCreationEtiquetteCours AOrigine,
                                                                          const TTextesEtiquetteStandard& ATextes) {
  TXiEtiquetteCours* etiquettes = FBaseXiDrv->FEtiquetteCours;
  if (!etiquettes) return;
  // Fetched inside the functions that write, so the lookups by origin and by reason need no
  // service.
  const auto service = [&] {
    IPtr<IServiceEtiquetteCours> s;
    GetServiceEtiquetteCours(FBaseXiDrv->ListeProxies(), s);
    return s;
  };
  const std::string nom = "ETIQUETTECOURS (" + ATextes.Raison + ")";
  uint32_t numero = etiquettes->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine);
  if (numero != 0) {
    // A label found by origin only has its reason brought back to the standard text; its code and
    // other labels stay as they are. When only searching, nothing is rewritten.
    if (!AChercherSeulement && etiquettes->Existe(numero) && etiquettes->Get(numero).Raison != ATextes.Raison) {
      // The reason set back in the guard of the find-or-create policy: a refusal is journalled.
      TLignePredefinie remise;
      remise.Nom = nom;
      // The number is already known, so the search answers with it at once and MarquerOrigine
      // carries the actual change. Creer is not set, as there is nothing to create.
      remise.ParLibelle = [&] { return numero; };
      remise.MarquerOrigine = [&](uint32_t ANumero) { service()->ModifierRaison(ANumero, ATextes.Raison); };
      TrouverOuCreer(remise, false);
    }
  } else {
    TLignePredefinie ligne;
    ligne.Nom = nom;
    ligne.ParLibelle = [&] { return etiquettes->NumeroArticleDeRaison(ATextes.Raison); };
    ligne.Creer = [&] {
      TypeEtiquetteCours modele;
      etiquettes->InitialiserArticle(modele);
      // The origin travels in the model, so a new label is created already marked, without a
      // second step like the one establishment kinds need.
      modele.OrigineCreation = AOrigine;
      AppliquerTextesStandard(ATextes, modele);
      // AppliquerTextesStandard does not write these two, so whatever InitialiserArticle put there
      // would otherwise remain.
      modele.Libelles[G::Groupe].clear();
      modele.Libelles[G::PartieDivision].clear();
      uint32_t cree = 0;
      service()->CreerSurModele(modele, cree);
      return cree;
    };
    numero = TrouverOuCreer(ligne, AChercherSeulement);
  }
  // Reached from both branches, and with 0 when the label was neither found nor created.
  etiquettes->Affecter_NumeroStd(numero);
}

void TGestionnaireArticlesInitiauxEtiquetteCours::GererArticlesPreExistants(bool AChercherSeulement) {
  for (size_t o = 1; o <= 16; ++o) {
    const auto origine = static_cast<O>(o);
    TrouverOuCreerEtiquette(AChercherSeulement, origine, TextesEtiquetteStandard(origine));
  }
}

// Collects the former labels before the standard ones are handled, so labels created by that
// second step are not examined. Nothing is deleted here, and the collection also takes place when
// only searching.
void TGestionnaireArticlesInitiauxEtiquetteCoursAvantDravon::GererArticlesPreExistants(bool AChercherSeulement) {
  if (TXiEtiquetteCours* etiquettes = FBaseXiDrv->FEtiquetteCours)
    for (uint32_t numero : etiquettes->NumerosArticles()) {
      if (!etiquettes->Existe(numero)) continue;
      const TypeEtiquetteCours& article = etiquettes->Get(numero);
      // A label already converted to a standard origin must stay, even if its reason equals a
      // former text.
      if (article.OrigineCreation != O::OCEC_Utilisateur) continue;
      // Recognition overwrites the record it is given; only its result is wanted here, so it works
      // on a copy that is then dropped.
      TypeEtiquetteCours copie = article;
      if (ReconnaitreAncienneEtiquettePreExistante(article.Raison, copie)) Collecter(FBaseXiDrv, numero);
    }
  TGestionnaireArticlesInitiauxEtiquetteCours::GererArticlesPreExistants(AChercherSeulement);
}

namespace stockage {

bool EtiquettesAvantDravon(TypeProduitNorvane AProduit, const TypeVersion& AVersion) {
  return Correspond(AProduit, PNV_ZYV, AVersion, {16, 0, 0, 0}) ||
         Correspond(AProduit, PNV_TAMBRIX, AVersion, {12, 0, 0, 0});
}

void PreparerEtiquettesCours(TNetXi& ANetXi, TNetBase* ANetBase, TBaseXi* ABaseXi) {
  // Numbers left from an earlier load would otherwise be deleted later, although they may now
  // belong to other labels. This comes before the early returns so that it happens in every case.
  Retirer(ABaseXi);
  if (!ANetBase) return;
  const TypeProduitNorvane produit = ANetBase->ProduitLu();
  const TypeVersion version = ANetBase->GetVersion();
  // Placed before the test on ABaseXi, so the creation version is set even when there is no base
  // to give a handler to.
  if (produit == PNV_TAMBRIX) ANetXi.SetVersionCreation(10, 0, 0, 0);
  if (!ABaseXi) return;
  if (EtiquettesAvantDravon(produit, version))
    ANetXi.SetGestionnaireArticlesInitiaux(Creer<TGestionnaireArticlesInitiauxEtiquetteCoursAvantDravon>(ABaseXi));
  else
    ANetXi.SetGestionnaireArticlesInitiaux(Creer<TGestionnaireArticlesInitiauxEtiquetteCours>(ABaseXi));
}

void SupprimerEtiquettesCollectees(TBaseXiDrv* ABaseXiDrv) {
  if (!ABaseXiDrv) return;
  // The set is emptied before the first deletion, so a repeated call deletes nothing twice, and
  // the loop runs on its own copy whatever happens to the collection meanwhile.
  for (uint32_t numero : Retirer(ABaseXiDrv)) {
    TLignePredefinie suppression;
    suppression.Nom = "ETIQUETTECOURS (" + std::to_string(numero) + ")";
    // As for a reason set back, the row counts as found and MarquerOrigine does the work, here a
    // deletion through the service.
    suppression.ParLibelle = [&] { return numero; };
    suppression.MarquerOrigine = [&](uint32_t ANumero) {
      IPtr<IServiceEtiquetteCours> service;
      GetServiceEtiquetteCours(ABaseXiDrv->ListeProxies(), service);
      service->Supprimer(ANumero);
    };
    TrouverOuCreer(suppression, false);
  }
}

}  // namespace stockage

NV_STOCKAGE_DEFINITIONS(EtiquetteCours)

}  // namespace nv
