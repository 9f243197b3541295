// Table units of what the school publishes on its web portal and what the portal counts: dishes
// (`TXiInternetAliment`), meals (`TXiInternetRepas`, one per date and time) and the dishes of each meal
// (`TXiInternetRelationRepasAliment`); agenda events (`TXiInternetEvenement`); questions with a fixed
// list of answers (`TXiInternetEnumere`, `TXiInternetListeReponse`); the visits of the portal's pages
// per day (`TXiStatsPageInternet`). The server keeps, stores and serves them; it does not interpret
// them further. Names compare ignoring letter case; a meal's key is its whole date-time.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

enum class TypeGenrePlat : uint8_t { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
enum class TypeGenreInternetEvenement : uint8_t { GIE_Autres, GIE_ConseilDeClasse };
enum class TypeGenreInternetPublic : uint8_t {
  InternetPublic_Classe,
  InternetPublic_Groupe,
  InternetPublic_Professeur,
  InternetPublic_Parent,
  InternetPublic_Eleve,
  InternetPublic_MaitreDeStage,
  InternetPublic_Inspecteur,
  InternetPublic_Personnel
};
enum class TypeGenreEspace : uint8_t {
  Espace_Commun,
  Espace_Professeur,
  Espace_Parent,
  Espace_Eleve,
  Espace_Entreprise,
  Espace_Academie,
  Mobile_Eleve,
  Mobile_Parent,
  Mobile_Professeur,
  Mobile_Commun,
  Administration_Inutilise,
  Administration_Serveur,
  Administration_ServeurHttp,
  Espace_Etablissement
};

// clang-format off
#define NV_ONGLETS_INTERNET(X) \
  X(Onglet_General_Racine) \
  X(_Onglet_General_Accueil) \
  X(Onglet_General_VieEtablissement) \
  X(Onglet_General_Notes) \
  X(Onglet_General_Bulletins) \
  X(Onglet_General_VieScolaire) \
  X(Onglet_General_MesDonnees) \
  X(_Onglet_Accueil) \
  X(Onglet_Actualites) \
  X(Onglet_Agenda) \
  X(Onglet_Menus) \
  X(Onglet_Vacances) \
  X(Onglet_Releve) \
  X(Onglet_Bulletin) \
  X(Onglet_Orientation) \
  X(Onglet_Saisie_Orientation) \
  X(Onglet_EmploiDuTemps) \
  X(Onglet_CahierDeTexte) \
  X(Onglet_Remplacements) \
  X(Onglet_Absences) \
  X(Onglet_Dossier) \
  X(Onglet_Compte) \
  X(Onglet_CompteEleve) \
  X(Onglet_Saisie_Notes) \
  X(_Onglet_Saisie_Notes_Groupe) \
  X(Onglet_Saisie_AppreciationsBulletin) \
  X(_Onglet_Saisie_AppreciationsBulletin_Groupe) \
  X(Onglet_Saisie_AppreciationsGenerales) \
  X(Onglet_Saisie_CahierDeTextes) \
  X(Onglet_Saisie_Absences) \
  X(Onglet_Saisie_AppreciationsReleve) \
  X(_Onglet_Saisie_AppreciationsReleve_Groupe) \
  X(Onglet_General_Options_Generales) \
  X(Onglet_Telecharger_Tambrix_Client) \
  X(Onglet_FicheBrevet) \
  X(Onglet_CompteGadget) \
  X(Onglet_InfoMedicale) \
  X(Onglet_EquipePedagogique) \
  X(Onglet_GraphiqueResultat) \
  X(Onglet_General_Resultats) \
  X(Onglet_General_Orientations) \
  X(Onglet_ConseilDeClasse) \
  X(Onglet_Saisie_AppreciationDeFinDeStage) \
  X(Onglet_General_DansLaClasse) \
  X(Onglet_SuiviPluriannuel) \
  X(Onglet_Competences) \
  X(Onglet_InfoScolarite) \
  X(Onglet_CahierDeTextes_Contenu) \
  X(Onglet_CahierDeTextes_TravailAFaire) \
  X(Onglet_InfosPerso) \
  X(Onglet_B2I_ParEleve) \
  X(Onglet_B2I_ParPilier) \
  X(Onglet_General_Stage) \
  X(Onglet_Saisie_AppreciationsBrevet_ParDiscipline) \
  X(Onglet_Envoi_Email_Etablissement)
// clang-format on

#define NV_ONGLET_VALEUR(N) N,
// The pages (tabs) of the portal, 55 of them.
enum class TypeGenreOngletInternet : uint8_t { NV_ONGLETS_INTERNET(NV_ONGLET_VALEUR) };
#undef NV_ONGLET_VALEUR

}  // namespace nv

NV_ENUMERATION(nv::TypeGenrePlat, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)
NV_ENUMERATION(nv::TypeGenreInternetEvenement, GIE_Autres, GIE_ConseilDeClasse)
NV_ENUMERATION(nv::TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Groupe, InternetPublic_Professeur,
               InternetPublic_Parent, InternetPublic_Eleve, InternetPublic_MaitreDeStage, InternetPublic_Inspecteur,
               InternetPublic_Personnel)
NV_ENUMERATION(nv::TypeGenreEspace, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
               Espace_Academie, Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun, Administration_Inutilise,
               Administration_Serveur, Administration_ServeurHttp, Espace_Etablissement)
// The names given once, through the list above (expanded before NV_ENUMERATION reads them).
#define NV_ONGLET_NOM(N) , N
#define NV_ENUMERATION_DEVELOPPEE(...) NV_ENUMERATION(__VA_ARGS__)
NV_ENUMERATION_DEVELOPPEE(nv::TypeGenreOngletInternet NV_ONGLETS_INTERNET(NV_ONGLET_NOM))
#undef NV_ENUMERATION_DEVELOPPEE
#undef NV_ONGLET_NOM

namespace nv {

using TypeListeInternetPublics = TEnsemble<TypeGenreInternetPublic, 8>;

#define NV_TABLE_InternetAliment(E)  \
  E(Champ, uint32_t, Ident)          \
  E(Champ, TypeChaineCourte100, Nom) \
  E(Champ, TypeGenrePlat, Plat)      \
  E(Index, Nom, Unique, "Nom")       \
  E(Cle, NumeroArticleDeNom, Nom, Nom)

NV_TABLE(InternetAliment)

class TXiInternetAliment : public TXiInternetAliment_Base {
  NV_CLASSE(TXiInternetAliment, TXiInternetAliment_Base)
 public:
  TXiInternetAliment() = default;
};

#define NV_TABLE_InternetRepas(E)    \
  E(Champ, uint32_t, Ident)          \
  E(Champ, TDateTime, Date)          \
  E(Champ, TypeChaineCourte150, Nom) \
  E(Champ, bool, Publie)             \
  E(Index, Date, Unique, "Date")     \
  E(Cle, NumeroArticleDeDate, Date, Date)

NV_TABLE(InternetRepas)

class TXiInternetRepas : public TXiInternetRepas_Base {
  NV_CLASSE(TXiInternetRepas, TXiInternetRepas_Base)
 public:
  TXiInternetRepas() = default;
};

#define NV_TABLE_InternetRelationRepasAliment(E)                                                            \
  E(Champ, uint32_t, Ident)                                                                                 \
  E(Champ, uint32_t, NumeroInternetRepas)                                                                   \
  E(Champ, uint32_t, NumeroInternetAliment)                                                                 \
  E(Table, InternetAliment)                                                                                 \
  E(Table, InternetRepas)                                                                                   \
  E(Index, InternetRepasEtInternetAliment, Unique, "NumeroInternetRepas", "NumeroInternetAliment")          \
  E(Index, InternetAlimentEtInternetRepas, NonUnique, "NumeroInternetAliment", "NumeroInternetRepas")       \
  E(Reference, "NumeroInternetAliment", InternetAliment, NullInterdit)                                      \
  E(Reference, "NumeroInternetRepas", InternetRepas, NullInterdit)                                          \
  E(Cle, NumeroArticleDInternetRepasEtInternetAliment, InternetRepasEtInternetAliment, NumeroInternetRepas, \
    NumeroInternetAliment)                                                                                  \
  E(Liste, NumerosArticlesDInternetRepasNumero, NumeroInternetRepas)                                        \
  E(Liste, NumerosArticlesDInternetAlimentNumero, NumeroInternetAliment)

NV_TABLE(InternetRelationRepasAliment)

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
  NV_CLASSE(TXiInternetRelationRepasAliment, TXiInternetRelationRepasAliment_Base)
 public:
  using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;

  // The dishes of a meal, in increasing dish number; the meals holding a dish, in increasing meal number.
  TCardinalDynArray NumerosInternetAlimentsDInternetRepasNumero(uint32_t ANumero);
  TCardinalDynArray NumerosInternetRepasDInternetAlimentNumero(uint32_t ANumero);
};

#define NV_TABLE_InternetEvenement(E)              \
  E(Champ, uint32_t, Ident)                        \
  E(Champ, TypeChaineCourte50, Titre)              \
  E(Champ, TDateTime, DateDeDebut)                 \
  E(Champ, TDateTime, DateDeFin)                   \
  E(Champ, TDateTime, HeureDeDebut)                \
  E(Champ, TDateTime, HeureDeFin)                  \
  E(Champ, bool, SansHoraire)                      \
  E(Champ, TColor, Couleur)                        \
  E(Champ, TypeChaineCourte255, Commentaire)       \
  E(Champ, bool, Publie)                           \
  E(Champ, TypeGenreInternetEvenement, Genre)      \
  E(Champ, uint32_t, IdentZYVSession)              \
  E(Champ, TypeListeInternetPublics, ListePublics) \
  E(Index, DateDeDebut, NonUnique, "DateDeDebut")  \
  E(Index, GenreEtDateDeDebut, NonUnique, "Genre", "DateDeDebut")

NV_TABLE(InternetEvenement)

class TXiInternetEvenement : public TXiInternetEvenement_Base {
  NV_CLASSE(TXiInternetEvenement, TXiInternetEvenement_Base)
 public:
  TXiInternetEvenement() = default;

  // The emptied record: an event of kind GIE_Autres standing for no council session.
  void InitialiserArticle(TypeInternetEvenement& AArticle) override;
  // The colour of a class council (ACA0FF: red 255, green 160, blue 172) and its title ("Conseil de
  // classe", a resource string).
  static TColor GetCouleurConseilDeClasseParDefaut() { return 11313407; }
  static std::string GetTitreConseilDeClasseParDefaut();
};

#define NV_TABLE_InternetEnumere(E) \
  E(Champ, uint32_t, Ident)         \
  E(Champ, TypeChaineCourte20, Nom) \
  E(Champ, bool, ChoixMultiple)     \
  E(Index, Nom, Unique, "Nom")      \
  E(Cle, NumeroArticleDeNom, Nom, Nom)

NV_TABLE(InternetEnumere)

class TXiInternetEnumere : public TXiInternetEnumere_Base {
  NV_CLASSE(TXiInternetEnumere, TXiInternetEnumere_Base)
 public:
  TXiInternetEnumere() = default;
};

#define NV_TABLE_InternetListeReponse(E)                                    \
  E(Champ, uint32_t, Ident)                                                 \
  E(Champ, uint32_t, NumeroEnumere)                                         \
  E(Champ, uint32_t, RangAffiche)                                           \
  E(Champ, TypeChaineCourte30, Texte)                                       \
  E(Table, InternetEnumere)                                                 \
  E(Index, EnumereEtRangAffiche, NonUnique, "NumeroEnumere", "RangAffiche") \
  E(Index, EnumereEtTexte, Unique, "NumeroEnumere", "Texte")                \
  E(Reference, "NumeroEnumere", InternetEnumere, NullInterdit)              \
  E(Cle, NumeroArticleDEnumereEtTexte, EnumereEtTexte, NumeroEnumere, Texte)

NV_TABLE(InternetListeReponse)

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
  NV_CLASSE(TXiInternetListeReponse, TXiInternetListeReponse_Base)
 public:
  using TXiInternetListeReponse_Base::TXiInternetListeReponse_Base;

  // The answers of a question, by text (not by display rank).
  TCardinalDynArray NumerosArticlesDEnumereNumero(uint32_t ANumero);
};

#define NV_TABLE_StatsPageInternet(E)                              \
  E(Champ, uint32_t, Ident)                                        \
  E(Champ, TypeGenreOngletInternet, Onglet)                        \
  E(Champ, TypeGenreEspace, Espace)                                \
  E(Champ, TDateTime, Date)                                        \
  E(Champ, uint32_t, NombreDAcces)                                 \
  E(Champ, uint32_t, NombreDeVisualisation)                        \
  E(Champ, TDateTime, TempsSurPage)                                \
  E(Index, OngletEspaceEtDate, Unique, "Onglet", "Espace", "Date") \
  E(Index, EspaceEtDate, NonUnique, "Espace", "Date")              \
  E(Cle, NumeroArticleDOngletEspaceEtDate, OngletEspaceEtDate, Onglet, Espace, Date)

NV_TABLE(StatsPageInternet)

class TXiStatsPageInternet : public TXiStatsPageInternet_Base {
  NV_CLASSE(TXiStatsPageInternet, TXiStatsPageInternet_Base)
 public:
  TXiStatsPageInternet() = default;
};

}  // namespace nv
