// Storage of the family links, the file places and the pupils of former years: the codecs made from the
// declarations, the example places and the origins of the older ones.
#include "storage/shared/net_table_drv_lieux_historiques.h"

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_dossiers.h"
#include "storage/shared/articles_initiaux.h"
#include "storage/shared/enumerations_cardinal.h"

namespace nv {

namespace {

using O = TypeOrigineCreationLieuDossier;
using G = TypeGenreLieuDossier;

// The function-local static makes the declaration happen once, at the first call, so the reference
// is valid even when another static initialiser asks for it first.
const TChaineRessource& RessourceAuCollege() {
  static const TChaineRessource& r = DeclarerChaineRessource("NetTableDrv_LieuDossier", "RS_AuCollege", "Au collège");
  return r;
}
const TChaineRessource& RessourceAuLycee() {
  static const TChaineRessource& r = DeclarerChaineRessource("NetTableDrv_LieuDossier", "RS_AuLycee", "Au lycée");
  return r;
}
const TChaineRessource& RessourceEnEntreprise() {
  static const TChaineRessource& r =
      DeclarerChaineRessource("NetTableDrv_LieuDossier", "RS_EnEntreprise", "En entreprise");
  return r;
}
// The comma expression calls the three functions during static initialisation, so the resources
// are declared even if no placement name is ever asked for. Nothing needs to read the constant
// itself.
[[maybe_unused]] const bool GRessourcesDeclarees =
    (RessourceAuCollege(), RessourceAuLycee(), RessourceEnEntreprise(), true);

// The fixed words of older files, by kind, in the order they are tried.
constexpr struct {
  G Genre;
  // Stays French whatever the current language, unlike the texts of NomLieuDossierExemple: an
  // older name is recognised by these words alone.
  const char* Mot;
  // Need not be unique: two placement words lead to the company origin.
  O Origine;
} MotsAnciens[] = {
    {G::LD_VieScolaire, "L'établissement", O::OCLD_Expl_VieScolaire_Etablissement},
    {G::LD_VieScolaire, "Cours de récréation", O::OCLD_Expl_VieScolaire_CoursRecreation},
    {G::LD_VieScolaire, "Salle de classe", O::OCLD_Expl_VieScolaire_SalleClasse},
    {G::LD_VieScolaire, "Gymnase", O::OCLD_Expl_VieScolaire_Gymnase},
    {G::LD_VieScolaire, "Salle de retenue", O::OCLD_Expl_VieScolaire_SalleRetenue},
    {G::LD_VieScolaire, "Maison", O::OCLD_Expl_VieScolaire_Maison},
    {G::LD_Stage, "En entreprise", O::OCLD_Expl_Stage_Entreprise},
    {G::LD_Stage, "L'entreprise", O::OCLD_Expl_Stage_Entreprise},
    {G::LD_Stage, "Au collège", O::OCLD_Expl_Stage_College},
    {G::LD_Stage, "Au lycée", O::OCLD_Expl_Stage_Lycee},
};

}  // namespace

// The school-life names come from translated texts looked up by key, the placement names from the
// resource strings declared above.
std::string NomLieuDossierExemple(TypeOrigineCreationLieuDossier AOrigine) {
  switch (AOrigine) {
    case O::OCLD_Expl_VieScolaire_Etablissement:
      return TexteTraduitSinon("TbxLieuDossierEtablissement", "L'établissement");
    case O::OCLD_Expl_VieScolaire_CoursRecreation:
      return TexteTraduitSinon("TbxLieuDossierCoursRecreation", "Cours de récréation");
    case O::OCLD_Expl_VieScolaire_SalleClasse: return TexteTraduitSinon("TbxLieuDossierSalleClasse", "Salle de classe");
    case O::OCLD_Expl_VieScolaire_Gymnase: return TexteTraduitSinon("TbxLieuDossierGymnase", "Gymnase");
    case O::OCLD_Expl_VieScolaire_SalleRetenue:
      return TexteTraduitSinon("TbxLieuDossierSalleRetenue", "Salle de retenue");
    case O::OCLD_Expl_VieScolaire_Maison: return TexteTraduitSinon("TbxLieuDossierMaison", "Maison");
    case O::OCLD_Expl_Stage_College: return ChargerChaineRessource(RessourceAuCollege());
    case O::OCLD_Expl_Stage_Lycee: return ChargerChaineRessource(RessourceAuLycee());
    case O::OCLD_Expl_Stage_Entreprise: return ChargerChaineRessource(RessourceEnEntreprise());
    default: return "";
  }
}

// Relies on the order of the enumeration: the placement origins must stay after the school-life
// ones. A school-life origin added after OCLD_Expl_Stage_College would be taken for a placement.
TypeGenreLieuDossier GenreLieuDossierExemple(TypeOrigineCreationLieuDossier AOrigine) {
  return AOrigine >= O::OCLD_Expl_Stage_College ? G::LD_Stage : G::LD_VieScolaire;
}

TypeOrigineCreationLieuDossier OrigineCreationLieuDossierDeNom(TypeGenreLieuDossier AGenreLieu,
                                                               const std::string& ANom) {
  // Trimmed for the comparison only; the caller's name is left as it was.
  const std::string_view nom = Rogner(ANom);
  // The kind must match as well as the word: " gymnase " gives OCLD_Expl_VieScolaire_Gymnase for a
  // school-life place, but falls through to the user origin for a placement.
  for (const auto& mot : MotsAnciens)
    if (mot.Genre == AGenreLieu && ComparerChainesSelonLocale(nom, mot.Mot, TypeComparaisonLocale::IgnorerCasse) == 0)
      return mot.Origine;
  return O::OCLD_Utilisateur;
}

// The two overloads are told apart by which argument is const: here the stored value is read into
// the article, in the next one the article is written to the value.
void TReglesNetLieuDossier::OrigineCourante(stockage::TContexteCodec& AContexte, const uint32_t& AValeur,
                                            TypeLieuDossier& AArticle) {
  stockage::LireEnumCardinal(AContexte, AValeur, AArticle.OrigineCreation);
}
void TReglesNetLieuDossier::OrigineCourante(stockage::TContexteCodec&, const TypeLieuDossier& AArticle,
                                            uint32_t& AValeur) {
  AValeur = stockage::EcrireEnumCardinal(AArticle.OrigineCreation);
}
void TReglesNetLieuDossier::GenreCourant(stockage::TContexteCodec& AContexte, const uint32_t& AValeur,
                                         TypeLieuDossier& AArticle) {
  stockage::LireEnumCardinal(AContexte, AValeur, AArticle.GenreLieu);
}
void TReglesNetLieuDossier::GenreCourant(stockage::TContexteCodec&, const TypeLieuDossier& AArticle,
                                         uint32_t& AValeur) {
  AValeur = stockage::EcrireEnumCardinal(AArticle.GenreLieu);
}
// GenreLieu must already be set, which is why the older layouts with a kind declare that field
// before Nom. The name is kept exactly as read, spaces and case included.
void TReglesNetLieuDossier::NomAncien(stockage::TContexteCodec&, const std::string& ANom, TypeLieuDossier& AArticle) {
  AArticle.Nom = ANom;
  AArticle.OrigineCreation = OrigineCreationLieuDossierDeNom(AArticle.GenreLieu, ANom);
}
void TReglesNetLieuDossier::NomAvant10(stockage::TContexteCodec& AContexte, const std::string& ANom,
                                       TypeLieuDossier& AArticle) {
  // Must precede NomAncien, which searches by kind. An "En entreprise" from this layout therefore
  // becomes a user place, since that word belongs to placements.
  AArticle.GenreLieu = G::LD_VieScolaire;
  NomAncien(AContexte, ANom, AArticle);
}

// Searches by origin first, then by kind and name, and creates last. Returns the place's number,
// or 0 when the base has no place table. The lambdas capture locals and parameters by reference,
// so they must not outlive this call.
uint32_t TGestionnaireArticlesInitiauxLieuDossier::TrouverOuCreerLieu(TypeOrigineCreationLieuDossier AOrigine,
                                                                      TypeGenreLieuDossier AGenreLieu, bool ARenommer,
                                                                      const std::string& ANom) {
  TXiLieuDossier* lieux = FBaseXiDrv->FLieuDossier;
  if (!lieux) return 0;
  // Fetched only when a write is needed; a place found by origin without renaming never asks for
  // the service.
  const auto service = [&] {
    IPtr<IServiceLieuDossier> s;
    GetServiceLieuDossier(FBaseXiDrv->ListeProxies(), s);
    return s;
  };
  const auto modele = [&] {
    TypeLieuDossier lieu;
    // Gives the fields not set below their initial values before the origin, kind and name are
    // filled in.
    lieux->InitialiserArticle(lieu);
    lieu.OrigineCreation = AOrigine;
    lieu.GenreLieu = AGenreLieu;
    lieu.Nom = ANom;
    return lieu;
  };
  const std::string nom = "LIEUDOSSIER (" + ANom + ")";
  // The origin identifies the place whatever its present name, so an example place the user has
  // renamed is not created a second time.
  if (const uint32_t numero = lieux->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine)) {
    if (ARenommer) {
      // The rename runs in the guard of the find-or-create policy: a refusal is journalled.
      TLignePredefinie renommage;
      renommage.Nom = nom;
      // The place is already known, so the lookup just hands back its number and no Creer is
      // supplied.
      renommage.ParLibelle = [&] { return numero; };
      renommage.MarquerOrigine = [&](uint32_t ANumero) { service()->ModifierNom(ANumero, ANom); };
      TrouverOuCreer(renommage, false);
    }
    // The outcome of the renaming is not looked at: the number is returned even if the rename was
    // refused.
    return numero;
  }
  TLignePredefinie ligne;
  ligne.Nom = nom;
  // A place of the same name but another kind does not match.
  ligne.ParLibelle = [&] { return lieux->NumeroArticleDeGenreEtNom(AGenreLieu, ANom); };
  ligne.MarquerOrigine = [&](uint32_t ANumero) {
    TypeLieuDossier lieu = modele();
    service()->ModifierSurModele(ANumero, lieu);
  };
  ligne.Creer = [&] {
    TypeLieuDossier lieu = modele();
    // Stays 0 if the service does not fill in a number.
    uint32_t cree = 0;
    service()->CreerSurModele(lieu, cree);
    return cree;
  };
  return TrouverOuCreer(ligne, false);
}

// Does nothing when the table already held places and no conversion is under way.
void TGestionnaireArticlesInitiauxLieuDossier::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux == 0) {
    // The bounds follow the numeric values of the example origins. A new one needs this limit
    // raised and a case in NomLieuDossierExemple, without which its name would be empty.
    for (uint8_t o = 1; o <= 9; ++o) {
      const auto origine = static_cast<O>(o);
      TrouverOuCreerLieu(origine, GenreLieuDossierExemple(origine), false, NomLieuDossierExemple(origine));
    }
  } else if (FEnConversion) {
    // Loading gives both "L'entreprise" and "En entreprise" this same origin, so a place read as
    // "L'entreprise" is found here by origin and takes the current text.
    TrouverOuCreerLieu(O::OCLD_Expl_Stage_Entreprise, G::LD_Stage, true,
                       NomLieuDossierExemple(O::OCLD_Expl_Stage_Entreprise));
  }
}

// The names must match the NV_STOCKAGE_ lists of the header. Only LieuDossier uses the hooks
// above; the other two tables copy every field as it is.
NV_STOCKAGE_DEFINITIONS(LienParente)
NV_STOCKAGE_DEFINITIONS(EleveHistorique)
NV_STOCKAGE_DEFINITIONS(LieuDossier)

}  // namespace nv
