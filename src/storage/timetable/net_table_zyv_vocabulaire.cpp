// Storage of the course vocabulary: the codecs made from the declarations, the standard absence reasons,
// the reading of the reasons before 14 and the initial-articles managers of five tables.
#include "storage/timetable/net_table_zyv_vocabulaire.h"

#include <array>
#include <atomic>

#include "core/chaines.h"
#include "core/methodes_types.h"
#include "kernel/proxies_services.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

namespace {

// Relaxed access is enough because the flag stands alone: no other data is published through it,
// and it is set before the bases are read.
std::atomic<bool> GPonderationsEnSoixantiemes{false};

using S = TypeStatutMotif;

// One row for each standard reason. The label points to a string literal, so it lives as long as
// the program and is never freed.
struct TMotifStandard {
  TypeMotifAbsenceParDefaut Genre;
  const char* Libelle;
  TColor Couleur;
  // Professeur, Groupe, Classe, PartieDivision, Salle.
  std::array<S, NombreGenresRessource> Statuts;
};

constexpr S P = S::Personnel, A = S::Administratif, C = S::Accompagnateur, E = S::AbsEleve, N = S::SMAucun;

using M = TypeMotifAbsenceParDefaut;
// The statuses follow the column order given in the structure: {C, E, E, E, N} makes the teacher
// an accompanist, marks the group, the class and the class part as absent pupils, and gives the
// room no status. A label here is both the default text of a new article and the text by which the
// kind is recognised in files before 14, so changing one affects both uses.
const TMotifStandard MotifsStandard[] = {
    {M::madMaladie, "Maladie", 0x0000FFFF, {P, N, N, N, N}},
    {M::madGardeEnfant, "Garde d'enfant", 0x000000FF, {P, N, N, N, N}},
    {M::madEvenementFamilial, "Evènement familial", 0x00FF8080, {P, N, N, N, N}},
    {M::madConvenancePersonnel, "Convenance personnelle", 0x00FF0000, {P, N, N, N, N}},
    {M::madExamens, "Examens", 0x0040FF00, {P, N, N, N, N}},
    {M::madAutres, "Autres", 0x00FF80FF, {P, N, N, N, N}},
    {M::madFormationEtConcours, "Formations et concours", 0x00FFFF00, {A, N, N, N, N}},
    {M::madSyndicat, "Syndicat", 0x00808040, {A, N, N, N, N}},
    {M::madFunctionsElectives, "Fonctions électives", 0x000080FF, {A, N, N, N, N}},
    {M::madReunionsInternes, "Réunions internes", 0x00008080, {A, N, N, N, N}},
    {M::madSortiePedagogique, "Sortie pédagogique", 0x00800080, {C, E, E, E, N}},
    {M::madActiviteSportive, "Activité sportive", 0x00808000, {C, E, E, E, N}},
    {M::madActiviteCulturelle, "Activité culturelle", 0x00F0CAA6, {C, E, E, E, N}},
    {M::madMetierama, "Métiérama", 0x00000080, {C, E, E, E, N}},
    {M::madStage, "Stage", 0x00FF00FF, {N, E, E, E, N}},
};
// Fifteen rows plus madAucun, which has no row, must make the number of kinds. A kind added to the
// enumeration without a row stops the build; a kind listed twice is not detected by this count.
static_assert(std::size(MotifsStandard) + 1 == NombreMotifsParDefaut);

// Searches by kind rather than by position, so the rows need not follow the order of the
// enumeration. The result is nullptr for madAucun or a value without a row, which the three public
// functions turn into an empty label, colour 0 and empty statuses.
const TMotifStandard* MotifStandard(TypeMotifAbsenceParDefaut AGenre) {
  for (const TMotifStandard& m : MotifsStandard)
    if (m.Genre == AGenre) return &m;
  return nullptr;
}

}  // namespace

bool PonderationsEnSoixantiemes() { return GPonderationsEnSoixantiemes.load(std::memory_order_relaxed); }
void DefinirPonderationsEnSoixantiemes(bool AEnSoixantiemes) {
  GPonderationsEnSoixantiemes.store(AEnSoixantiemes, std::memory_order_relaxed);
}

std::string LibelleMotifAbsenceParDefaut(TypeMotifAbsenceParDefaut AGenre) {
  const TMotifStandard* m = MotifStandard(AGenre);
  return m ? m->Libelle : "";
}

// The inverse of LibelleMotifAbsenceParDefaut, for records that carry no kind. The whole label
// must match: "syndicat" gives madSyndicat, while "Syndicats" gives madAucun.
TypeMotifAbsenceParDefaut GenreMotifAbsenceDeLibelle(const std::string& ALibelle) {
  for (const TMotifStandard& m : MotifsStandard)
    if (ComparerChainesSelonLocale(ALibelle, m.Libelle, TypeComparaisonLocale::IgnorerCasse) == 0) return m.Genre;
  return M::madAucun;
}

TColor CouleurMotifAbsenceParDefaut(TypeMotifAbsenceParDefaut AGenre) {
  const TMotifStandard* m = MotifStandard(AGenre);
  return m ? m->Couleur : 0;
}

TypeTableauStatutsMotifs StatutsMotifAbsenceParDefaut(TypeMotifAbsenceParDefaut AGenre) {
  // Value-initialised, so a kind without a row returns every status at its zero value.
  TypeTableauStatutsMotifs statuts{};
  if (const TMotifStandard* m = MotifStandard(AGenre))
    for (size_t i = 0; i < NombreGenresRessource; ++i) statuts.Elements[i] = m->Statuts[i];
  return statuts;
}

// Completes an article read from the layout before 14, where one byte stands for five statuses and
// the kind is absent.
void TReglesNetMotifAbsenceRessource::StatutEtGenreAvant1400(stockage::TContexteCodec&, const uint8_t& AStatut,
                                                             TypeMotifAbsenceRessource& AArticle) {
  // Cleared first, because the old record says nothing of the four other resource kinds and
  // nothing may remain from an earlier content of the article.
  AArticle.StatutMotif = TypeTableauStatutsMotifs{};
  // A stored 0 becomes the status of value 1, a stored 2 the status of value 3.
  AArticle.StatutMotif[TypeGenreRessource::Professeur] = static_cast<TypeStatutMotif>(AStatut + 1);
  // Depends on the label being already in the article; on an empty label the search would find no
  // kind.
  AArticle.GenreDefaut = GenreMotifAbsenceDeLibelle(static_cast<std::string>(AArticle.Libelle));
}

// --- initial articles ---

namespace {

// The service I of the base's proxies (raises when none is registered: the creation then fails).
template <class I>
IPtr<I> Service(TBaseXiZYV* ABase) {
  IPtr<I> service;
  GetService(ABase->ListeProxies(), service);
  return service;
}

}  // namespace

// Each label is found or created in turn and its number handed to the table. A base without this
// table is left alone, which also protects TrouverOuCreerLibelle, where the pointer is used
// without a test.
void TGestionnaireArticlesInitiauxLibelleCours::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiLibelleCours* libelles = FBaseXiZYV->FLibelleCours;
  if (!libelles) return;
  const std::pair<const char*, const char*> cles[] = {
      {"WinLibelleCoursGeneral", "Cours"}, {"WinLibelleCoursTDiriges", "TD"}, {"WinLibelleCoursTPratiques", "TP"}};
  // The text searched for is the translated one, with the second member of the pair as its
  // default.
  for (const auto& [cle, defaut] : cles)
    libelles->AjouterPreExistants(TrouverOuCreerLibelle(AChercherSeulement, TexteTraduitSinon(cle, defaut)));
}

uint32_t TGestionnaireArticlesInitiauxLibelleCours::TrouverOuCreerLibelle(bool AChercherSeulement,
                                                                          const std::string& ALibelle) {
  TXiLibelleCours* libelles = FBaseXiZYV->FLibelleCours;
  // Shortened before the search and the creation alike, so that both use the same text. Searching
  // with the full text could miss the shortened article and create it again.
  const TypeChaineCourte20 libelle(ALibelle);
  TLignePredefinie ligne;
  ligne.Nom = "LIBELLECOURS (" + static_cast<std::string>(libelle) + ")";
  // The lambdas capture local variables by reference. That holds because TrouverOuCreer is called
  // before this method returns; the line must not be kept beyond it.
  ligne.ParLibelle = [&] { return libelles->NumeroArticleDeLibelle(libelle); };
  ligne.Creer = [&] {
    // Starts at 0, the value for "no article", and is filled by the service.
    uint32_t numero = 0;
    Service<IServiceLibelleCours>(FBaseXiZYV)->Creer(libelle, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// The empty modality is the one whose code is empty. Its number is registered apart from that of
// the general course, through its own setter.
void TGestionnaireArticlesInitiauxModalite::GererArticleVide(bool AChercherSeulement) {
  if (TXiModalite* modalites = FBaseXiZYV->FModalite)
    modalites->SetNumeroArticleVide(TrouverOuCreerModalite(AChercherSeulement, ""));
}

void TGestionnaireArticlesInitiauxModalite::GererArticlesPreExistants(bool AChercherSeulement) {
  // The code keeps two characters, so "CG" fits, but a longer translation is cut: "ABC" would be
  // searched for and created as "AB".
  if (TXiModalite* modalites = FBaseXiZYV->FModalite)
    modalites->SetNumeroCG(TrouverOuCreerModalite(AChercherSeulement, TexteTraduitSinon("WinCoursModaliteCG", "CG")));
}

uint32_t TGestionnaireArticlesInitiauxModalite::TrouverOuCreerModalite(bool AChercherSeulement,
                                                                       const std::string& ACode) {
  TXiModalite* modalites = FBaseXiZYV->FModalite;
  const TypeChaineCourte2 code(ACode);
  TLignePredefinie ligne;
  ligne.Nom = "MODALITE (" + static_cast<std::string>(code) + ")";
  ligne.ParLibelle = [&] { return modalites->NumeroArticleDeCode(code); };
  ligne.Creer = [&] {
    uint32_t numero = 0;
    Service<IServiceModalite>(FBaseXiZYV)->Creer(0, code, "", numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// Registers the neutral weighting first, through its own setter, then the others in the order of
// the list.
void TGestionnaireArticlesInitiauxPonderation::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiPonderation* ponderations = FBaseXiZYV->FPonderation;
  if (!ponderations) return;
  // Read once for the whole pass, so that the neutral weighting and the listed ones share the same
  // unit.
  const bool soixantiemes = PonderationsEnSoixantiemes();
  // The unit is the denominator of every weighting made here, and also the numerator of the
  // neutral one, whose ratio is thus 1 in both modes.
  const double unite = soixantiemes ? 60 : 1;
  ponderations->SetNumeroPonderationNeutre(TrouverOuCreerPonderation(AChercherSeulement, unite, unite));
  // In sixtieths, 50/60 is the only entry. In units, every numerator is a multiple of a quarter
  // and therefore exact in a double.
  const std::vector<double> numerateurs =
      soixantiemes ? std::vector<double>{50} : std::vector<double>{1.25, 0.75, 1.5, 1.75, 2, 0.5};
  for (double numerateur : numerateurs)
    ponderations->AjouterPreExistants(TrouverOuCreerPonderation(AChercherSeulement, numerateur, unite));
}

uint32_t TGestionnaireArticlesInitiauxPonderation::TrouverOuCreerPonderation(bool AChercherSeulement,
                                                                             double ANumerateur, double ADenominateur) {
  TXiPonderation* ponderations = FBaseXiZYV->FPonderation;
  TLignePredefinie ligne;
  ligne.Nom = "PONDERATION (" + TexteReel(ANumerateur) + "/" + TexteReel(ADenominateur) + ")";
  // The search takes the numerator and the denominator, not their ratio: 60/60 and 1/1 are two
  // different requests even though both are worth 1.
  ligne.ParLibelle = [&] { return ponderations->NumeroArticleDeNumerateurEtDenominateur(ANumerateur, ADenominateur); };
  ligne.Creer = [&] {
    uint32_t numero = 0;
    Service<IServicePonderation>(FBaseXiZYV)->Creer(ANumerateur, ADenominateur, false, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// The pole with an empty label plays the part of the empty article, and its number is kept by the
// table.
void TGestionnaireArticlesInitiauxPoleDisciplinaire::GererArticleVide(bool AChercherSeulement) {
  if (TXiPoleDisciplinaire* poles = FBaseXiZYV->FPoleDisciplinaire)
    poles->SetNumeroArticleVide(TrouverOuCreerPole(AChercherSeulement, ""));
}

// The examples are ordinary articles: no number is registered for them, and the results of the
// calls are ignored.
void TGestionnaireArticlesInitiauxPoleDisciplinaire::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0 || !FBaseXiZYV->FPoleDisciplinaire) return;
  const std::pair<const char*, const char*> cles[] = {{"WinPoleDisciplinaireArtistique", "Artistique"},
                                                      {"WinPoleDisciplinaireLitteraire", "Littéraire"},
                                                      {"WinPoleDisciplinaireScientifique", "Scientifique"}};
  // Passes false for AChercherSeulement, since this method receives no such choice and is meant to
  // create what is missing.
  for (const auto& [cle, defaut] : cles) TrouverOuCreerPole(false, TexteTraduitSinon(cle, defaut));
}

uint32_t TGestionnaireArticlesInitiauxPoleDisciplinaire::TrouverOuCreerPole(bool AChercherSeulement,
                                                                            const std::string& ALibelle) {
  TXiPoleDisciplinaire* poles = FBaseXiZYV->FPoleDisciplinaire;
  // The label is kept to 30 characters, and the same shortened value serves the name, the search
  // and the creation.
  const TypeChaineCourte30 libelle(ALibelle);
  TLignePredefinie ligne;
  ligne.Nom = "POLEDISCIPLINAIRE (" + static_cast<std::string>(libelle) + ")";
  ligne.ParLibelle = [&] { return poles->NumeroArticleDeLibelle(libelle); };
  ligne.Creer = [&] {
    uint32_t numero = 0;
    Service<IServicePoleDisciplinaire>(FBaseXiZYV)->Creer(libelle, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxMotifAbsenceRessource::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiMotifAbsenceRessource* motifs = FBaseXiZYV->FMotifAbsenceRessource;
  if (!motifs) return;
  // Ties each standard kind to the number of its article, so the table can reach a standard reason
  // by its kind. A failed creation ties the kind to 0.
  for (const TMotifStandard& m : MotifsStandard)
    motifs->_AffecterMotifStandard(m.Genre, TrouverOuCreerMotif(AChercherSeulement, m.Genre));
}

uint32_t TGestionnaireArticlesInitiauxMotifAbsenceRessource::TrouverOuCreerMotif(bool AChercherSeulement,
                                                                                 TypeMotifAbsenceParDefaut AGenre) {
  TXiMotifAbsenceRessource* motifs = FBaseXiZYV->FMotifAbsenceRessource;
  // The label comes straight from the table of standard reasons, without translation, unlike those
  // of course labels and poles. It is thus the very text that GenreMotifAbsenceDeLibelle
  // recognises. The longest ones have 22 characters and fit into the 25 kept.
  const TypeChaineCourte25 libelle(LibelleMotifAbsenceParDefaut(AGenre));
  TLignePredefinie ligne;
  ligne.Nom = "MOTIFABSENCERESSOURCE (" + static_cast<std::string>(libelle) + ")";
  ligne.ParLibelle = [&] { return motifs->NumeroArticleDeLibelle(libelle); };
  // Colour, statuses and kind are given only at creation. The search goes by label alone.
  ligne.Creer = [&] {
    uint32_t numero = 0;
    Service<IServiceMotifAbsenceRessource>(FBaseXiZYV)
        ->Creer(CouleurMotifAbsenceParDefaut(AGenre), StatutsMotifAbsenceParDefaut(AGenre), libelle, AGenre, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// Seven tables are stored here; the last two, families and public holidays, declare no manager of
// initial articles.
NV_STOCKAGE_DEFINITIONS(LibelleCours)
NV_STOCKAGE_DEFINITIONS(Modalite)
NV_STOCKAGE_DEFINITIONS(Ponderation)
NV_STOCKAGE_DEFINITIONS(PoleDisciplinaire)
NV_STOCKAGE_DEFINITIONS(MotifAbsenceRessource)
NV_STOCKAGE_DEFINITIONS(Famille)
NV_STOCKAGE_DEFINITIONS(JourFerie)

}  // namespace nv
