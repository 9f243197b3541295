// Storage of the competences: the codecs made from the declaration and the label table of the older
// marks-product bases.
#include "storage/shared/net_table_drv_competence.h"

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "model/shared/base_xi_drv.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"

namespace nv {

namespace {

// One row of the table below. Rows are initialised by position, so the order of the three fields
// can't change without rewriting each row. Both texts point to string literals, which live as long
// as the program: the identifier's pointer can therefore be handed out without a copy. The
// identifiers are texts, not numbers: "L1" to "L19" for the first 19 rows, then "23" to "82" for
// the other 60. Optionnel is true for four of them: "57", "72", "77" and "81".
struct TLigneCompetence {
  std::string_view Libelle;
  const char* IDCompetence;
  bool Optionnel;
};

// The labels as those bases wrote them, exactly (two blanks in a row, ’ and … included).
constexpr TLigneCompetence LibellesCompetences[] = {
    {"Établir un contact social", "L1", false},
    {"Dialoguer sur des sujets familiers", "L2", false},
    {"Demander et donner des informations", "L3", false},
    {"Réagir à des propositions", "L4", false},
    {"Comprendre un message oral pour réaliser une tâche", "L5", false},
    {"Comprendre les points essentiels d’un message oral (conversation)", "L6", false},
    {"Comprendre les points essentiels d’un message oral (information)", "L7", false},
    {"Comprendre les points essentiels d’un message oral (récit)", "L8", false},
    {"Comprendre les points essentiels d’un message oral (exposé)", "L9", false},
    {"Reproduire un modèle oral ; décrire, raconter, expliquer", "L10", false},
    {"Présenter un projet et lire à haute voix", "L11", false},
    {"Comprendre le sens général de documents écrits et savoir repérer des informations dans un texte", "L12", false},
    {"Copier", "L13", false},
    {"Écrire sous la dictée", "L14", false},
    {"Renseigner un questionnaire", "L15", false},
    {"Écrire un message simple", "L16", false},
    {"Rendre compte de faits", "L17", false},
    {"Écrire un court récit", "L18", false},
    {"Écrire une description", "L19", false},
    {"Je sais m'identifier sur un réseau ou un site et mettre fin à cette identification", "23", false},
    {"Je sais accéder aux logiciels et aux documents disponibles à partir de mon espace de travail", "24", false},
    {"Je sais organiser mes espaces de stockage", "25", false},
    {"Je sais lire les propriétés d'un fichier : nom, format, taille, dates de création et de dernière modification",
     "26", false},
    {"Je sais paramétrer l’impression (prévisualisation, quantité, partie de documents…)", "27", false},
    {"Je sais faire un autre choix que celui proposé par défaut (lieu d’enregistrement, format, imprimante…)", "28",
     false},
    {"Je connais les droits et devoirs indiqués dans la charte d’usage des TIC et la procédure d'alerte de mon "
     "établissement",
     "29", false},
    {"Je protège ma vie privée en ne donnant sur internet des renseignements me concernant qu’avec l’accord de mon "
     "responsable légal",
     "30", false},
    {"Lorsque j’utilise ou transmets des documents, je vérifie que j’en ai le droit", "31", false},
    {"Je m'interroge  sur les résultats des traitements informatiques (calcul, représentation graphique, "
     "correcteur...)",
     "32", false},
    {"J’applique des règles de prudence contre les risques de malveillance (virus, spam...)", "33", false},
    {"Je sécurise mes données (gestion des mots de passe, fermeture de session, sauvegarde)", "34", false},
    {"Je mets mes compétences informatiques au service d'une production collective", "35", false},
    {"Je sais modifier la mise en forme des caractères et des paragraphes, paginer automatiquement", "36", false},
    {"Je sais utiliser l’outil de recherche et de remplacement dans un document", "37", false},
    {"Je sais regrouper dans un même document plusieurs éléments (texte, image, tableau, son, graphique, vidéo…)", "38",
     false},
    {"Je sais créer, modifier une  feuille de calcul, insérer une formule", "39", false},
    {"Je sais réaliser un graphique de type donné", "40", false},
    {"Je sais utiliser un outil de simulation (ou de modélisation) en étant conscient de ses limites", "41", false},
    {"Je sais traiter un fichier image ou son à l’aide d’un logiciel dédié notamment pour modifier ses propriétés "
     "élémentaires",
     "42", false},
    {"Je sais rechercher des références de documents à l’aide du logiciel documentaire présent au CDI", "43", false},
    {"Je sais utiliser les fonctions principales d'un logiciel de navigation sur le web (paramétrage, gestion des "
     "favoris, gestion des affichages et de l'impression)",
     "44", false},
    {"Je sais utiliser les fonctions principales d'un outil de recherche sur le web (moteur de recherche, annuaire...)",
     "45", false},
    {"Je sais relever des éléments me permettant de connaître l’origine de l’information (auteur, date, source…)", "46",
     false},
    {"Je sais sélectionner des résultats lors d'une recherche (et donner des arguments permettant de justifier mon "
     "choix)",
     "47", false},
    {"Lorsque j'envoie ou je publie des informations, je réfléchis aux lecteurs possibles en fonction de l'outil "
     "utilisé",
     "48", false},
    {"Je sais ouvrir et enregistrer un fichier joint à un message ou à une publication", "49", false},
    {"Je sais envoyer ou publier un message  avec un fichier joint", "50", false},
    {"Je sais utiliser un carnet d’adresses ou un annuaire pour choisir un destinataire", "51", false},
    {"Je sais choisir les services, matériels et logiciels adaptés à mes besoins", "52", false},
    {"Je sais structurer mon environnement de travail", "53", false},
    {"Je sais régler les principaux paramètres de fonctionnement d'un périphérique selon mes besoins", "54", false},
    {"Je sais personnaliser un logiciel selon mes besoins", "55", false},
    {"Je sais m’affranchir des fonctions automatiques des logiciels (saisie, mémorisation mot de passe, correction "
     "orthographique, incrémentation…)",
     "56", false},
    {"Je sais utiliser une plate-forme de travail de groupe", "57", true},
    {"Je connais la charte d'usage des TIC de mon établissement", "58", false},
    {"Je protège ma vie privée en réfléchissant aux informations personnelles que je communique", "59", false},
    {"J'utilise les documents ou les logiciels dans le respect des droits d’auteurs et de propriété", "60", false},
    {"Je valide, à partir de critères définis, les résultats qu'un traitement automatique  me fournit (calcul, "
     "représentation graphique, correcteur...)",
     "61", false},
    {"Je suis capable de me référer en cas de besoin à la réglementation en vigueur sur les usages numériques", "62",
     false},
    {"Je sais que l’on peut connaître mes opérations et accéder à mes données lors de l’utilisation d’un environnement "
     "informatique",
     "63", false},
    {"Je mets mes compétences informatiques à la disposition des autres", "64", false},
    {"Je sais créer et modifier un document numérique composite transportable et publiable", "65", false},
    {"Je sais insérer automatiquement des informations dans un document (notes de bas de page, sommaire…)", "66",
     false},
    {"Je sais utiliser des outils permettant de travailler à plusieurs sur un même document (outil de suivi de "
     "modifications…)",
     "67", false},
    {"Je sais utiliser ou créer des formules pour traiter les données", "68", false},
    {"Je sais produire une représentation graphique à partir d’un traitement de données numériques", "69", false},
    {"Dans le cadre de mes activités scolaires, je sais repérer des exemples de modélisation ou simulation et je sais "
     "citer au moins un paramètre qui influence le résultat",
     "70", false},
    {"Je sais publier un document numérique sur un espace approprié", "71", false},
    {"Je sais utiliser un modèle de document", "72", true},
    {"Je sais interroger les bases documentaires à ma disposition", "73", false},
    {"Je sais utiliser les fonctions avancées des outils de recherche sur internet", "74", false},
    {"Je sais énoncer des critères de tri d'informations", "75", false},
    {"Je sais constituer une bibliographie incluant des documents d’origine numérique", "76", false},
    {"Je sais utiliser des outils de veille documentaire", "77", true},
    {"Je sais choisir le service de communication selon mes besoins", "78", false},
    {"Je sais organiser mes espaces d'échange (messagerie, travail de groupe…)", "79", false},
    {"Je sais adapter le contenu des informations  transmises aux lecteurs potentiels : niveau de langage, forme, "
     "contenu, taille, copies",
     "80", false},
    {"Je sais paramétrer un logiciel de messagerie pour récupérer mon courrier électronique.", "81", true},
    {"Je sais gérer des groupes de destinataires", "82", false},
};

}  // namespace

// The argument is only read during the call, and the pointer returned leads to a literal of the
// table, not into ALibelle, so the result outlives the label it was found with. For example
// "Copier" gives "L13" and false, "Je sais utiliser un modèle de document" gives "72" and true,
// while "copier" gives nothing because of its first letter.
std::optional<TCorrespondanceCompetence> CorrespondanceLibelleCompetence(std::string_view ALibelle) {
  // Plain scan from the first row, at most 79 comparisons for a label; if two rows ever held the
  // same text, the first would win. The equality compares the length and then the bytes, with no
  // normalisation: the straight ' and the curved ’ are different, and so is an accented letter
  // encoded in another way. Tidying a label of the table, for instance reducing the two blanks of
  // "Je m'interroge  sur" to one, would make the stored label impossible to find.
  for (const TLigneCompetence& ligne : LibellesCompetences)
    if (ligne.Libelle == ALibelle) return TCorrespondanceCompetence{ligne.IDCompetence, ligne.Optionnel};
  // An empty label ends here too, since no row has an empty text. The absence is returned as such
  // rather than as a default row, because false is an ordinary value of Optionnel and could not
  // tell an unknown label from a compulsory competence; LibelleTBX turns the absence into an
  // exception.
  return std::nullopt;
}

// Called for the last field of the TBXAvant11_0_0 layout, the 4-byte ident at offset 24. From this
// one stored value it fills three fields of the article, Libelle, IDCompetence and Optionnel, two
// of which that layout has no place for. An ident whose text is "Écrire sous la dictée" gives that
// label, "L14" and false. The current layout stores the three fields and copies them, so it needs
// neither this method nor the table.
void TReglesNetCompetence::LibelleTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdentLibelle,
                                      TypeCompetence& AArticle) {
  // The label has to be set first: the search and the error text both read it back from the
  // article. When the search fails, the exception leaves with Libelle already changed but
  // IDCompetence and Optionnel untouched, so the article is only partly filled and must not be
  // used by whoever catches it. A text "Copie", which is not a row, gives the message "ID INVALID
  // Copie"; with an empty text the message stops after the blank.
  AArticle.Libelle = StrTexteDIdent(ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi()), AIdentLibelle, AContexte.Xi());
  const auto correspondance = CorrespondanceLibelleCompetence(AArticle.Libelle);
  if (!correspondance) throw Exception(MsgIdCompetenceInvalide + AArticle.Libelle);
  AArticle.IDCompetence = correspondance->IDCompetence;
  AArticle.Optionnel = correspondance->Optionnel;
}

// Goes with NV_STOCKAGE(Competence) in the header; both work from the list NV_STOCKAGE_Competence,
// so a field is added there and not here. The sizes in that list must follow: the current one is
// six entries of 4, the three texts included, plus a one-byte boolean at 24, thus 25; the older
// one is three entries of 4, a 12-byte text slot from 12 to 23 and the label's ident at 24, thus
// 28.
NV_STOCKAGE_DEFINITIONS(Competence)

}  // namespace nv
