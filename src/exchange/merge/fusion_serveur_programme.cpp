/*
 * Lets the server program merge, convert or create bases from command-line text, with no window
 * shown. LireReponsesFusion turns the switches into a TypeReponsesFusion, and
 * RepondreOptionsFusion later plays those answers as clicks on the options view, collecting what
 * is missing or refused into one message. TFusionServeurProgramme exposes this as an extension;
 * its merge and conversion share Executer, which prepares the options, runs the job on a copy and
 * settles which message the caller gets. Row numbers count from 1 in the text and from 0 in the
 * view, with 0 in a period answer standing for the whole year. EnregistrerFusionServeurProgramme
 * must have run before the extension can be looked up.
 */
#include "exchange/merge/fusion_serveur_programme.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "core/objet_interfacable.h"
#include "exchange/gep/modele_parametres_grille.h"
#include "exchange/merge/fusion_sur_copie.h"
#include "exchange/merge/options_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"

namespace nv {

namespace {

constexpr const char* OptionAjouterCours = "--ajouter-cours";
constexpr const char* OptionsPeriodes[2] = {"--periode-calendrier1", "--periode-calendrier2"};
constexpr const char* OptionAbsences = "--absences";
constexpr const char* OptionConseils = "--conseils";
constexpr const char* OptionRencontres = "--rencontres";
constexpr const char* OptionEtablissement = "--etablissement";

std::string Joindre(const std::vector<std::string>& AParties, const char* ASeparateur) {
  std::string texte;
  // The separator depends on the text built so far, not on the position, so empty leading parts
  // leave no stray separator: "a" and "b" give "a, b", while "" and "a" give "a".
  for (const std::string& p : AParties) texte += (texte.empty() ? "" : ASeparateur) + p;
  return texte;
}

// A row number from 1; false for anything else.
bool LireLigne(std::string_view ATexte, size_t& ALigne) {
  const auto [fin, code] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), ALigne);
  // The whole text must be consumed: "3x" stops at the x and is refused, as are "0", an empty
  // text, a sign and a number too large for size_t. ALigne may have been written even when the
  // result is false.
  return code == std::errc() && fin == ATexte.data() + ATexte.size() && ALigne >= 1;
}

bool LireListe(const std::string& AValeur, TypeReponseListeFusion& AListe) {
  if (AValeur == "tous" || AValeur == "toutes") return AListe.Toutes = true, true;
  // None is told by an empty Lignes with Toutes left unset, which RepondreSessions reads as
  // clearing the box.
  if (AValeur == "aucun" || AValeur == "aucune") return true;
  size_t debut = 0;
  while (debut <= AValeur.size()) {
    // Without a further comma, find gives npos, which is clamped to the end of the text; debut
    // then passes the size and the loop stops. An empty piece is refused, so "1," and "" both
    // fail.
    const size_t fin = std::min(AValeur.find(',', debut), AValeur.size());
    size_t ligne = 0;
    if (!LireLigne(std::string_view(AValeur).substr(debut, fin - debut), ligne)) return false;
    AListe.Lignes.push_back(ligne);
    debut = fin + 1;
  }
  // Sorting puts the highest row last, where RepondreSessions checks the range, and removing
  // duplicates keeps a row from being clicked twice: "3,1,3" becomes 1, 3.
  std::sort(AListe.Lignes.begin(), AListe.Lignes.end());
  AListe.Lignes.erase(std::unique(AListe.Lignes.begin(), AListe.Lignes.end()), AListe.Lignes.end());
  return true;
}

// "1 T1, 2 T2 (clôturée)" of a period list, "annee (<header>)" first when its header chooses the year.
std::string LignesPeriodes(const TypeListePeriodesFusion& AListe) {
  std::vector<std::string> lignes;
  // The year is offered only when no period of the list is closed, the same condition under which
  // RepondrePeriode accepts it.
  if (!AListe.AvecCloture) lignes.push_back("annee (" + AListe.Entete + ")");
  for (size_t k = 0; k < AListe.Lignes.size(); ++k)
    lignes.push_back(std::to_string(k + 1) + " " + AListe.Lignes[k].LibellePeriode.VersChaine() +
                     (AListe.Lignes[k].EstCloturee ? " (clôturée)" : ""));
  return Joindre(lignes, ", ");
}

std::string LignesSessions(const std::vector<TypeSessionCandidate>& ASessions) {
  std::vector<std::string> lignes;
  // Rows are numbered from 1, exactly as the user must type them back.
  for (size_t k = 0; k < ASessions.size(); ++k) lignes.push_back(std::to_string(k + 1) + " " + ASessions[k].Libelle);
  return Joindre(lignes, ", ");
}

// The period lists' answer: one list's header or row, as a click on it.
void RepondrePeriode(TVueChoixOptionsFusion& AVue, const TypeReponsesFusion& AReponses,
                     std::vector<std::string>& AManques, std::vector<std::string>& ARefus) {
  const int visibles = AVue.ListePeriodes2Visible() ? 2 : 1;
  // No answer at all is reported as missing, with the possible rows listed; the second calendar is
  // mentioned only when its list is shown.
  if (!AReponses.PeriodeCalendrier[0] && !AReponses.PeriodeCalendrier[1]) {
    std::string manque = std::string(OptionsPeriodes[0]) + " annee|<ligne>";
    if (visibles == 2) manque += " ou " + std::string(OptionsPeriodes[1]) + " annee|<ligne>";
    manque += " (la période de la base qui reçoit les cours) parmi : " + std::string(OptionsPeriodes[0]) + " " +
              LignesPeriodes(AVue.Periodes(0));
    if (visibles == 2) manque += " ; " + std::string(OptionsPeriodes[1]) + " " + LignesPeriodes(AVue.Periodes(1));
    AManques.push_back(manque);
    return;
  }
  // Two answers are refused even if one of them would be valid, since a single period receives the
  // courses.
  if (AReponses.PeriodeCalendrier[0] && AReponses.PeriodeCalendrier[1]) {
    ARefus.push_back(std::string(OptionsPeriodes[0]) + " et " + OptionsPeriodes[1] +
                     " : une seule période reçoit les cours");
    return;
  }
  const int liste = AReponses.PeriodeCalendrier[0] ? 0 : 1;
  // Here 0 is the whole year, written "annee" in the switch, and n is the n-th row.
  const size_t ligne = *AReponses.PeriodeCalendrier[liste];
  const std::string option = OptionsPeriodes[liste];
  const TypeListePeriodesFusion& periodes = AVue.Periodes(liste);
  // The list itself is checked before the row, so an answer for a hidden second list or for one
  // without a calendar gets this reason rather than a wrong row count.
  if (liste >= visibles || periodes.NumeroCalendrier == 0) {
    ARefus.push_back(option + " : la base n'a pas cette liste de périodes");
  } else if (ligne == 0) {
    if (periodes.AvecCloture)
      ARefus.push_back(option + " annee : une période de ce calendrier est clôturée");
    else
      AVue.CliquerEntetePeriodes(liste);
  } else if (ligne > periodes.Lignes.size()) {
    ARefus.push_back(option + " " + std::to_string(ligne) + " : la liste n'a que " +
                     std::to_string(periodes.Lignes.size()) + " ligne(s)");
  } else if (periodes.Lignes[ligne - 1].EstCloturee) {
    ARefus.push_back(option + " " + std::to_string(ligne) + " : la période " +
                     periodes.Lignes[ligne - 1].LibellePeriode.VersChaine() + " est clôturée");
  } else {
    // Row 1 of the switch is index 0 in the view. Only this call and the header click change the
    // view; the other branches just add a reason.
    AVue.CliquerPeriode(liste, ligne - 1);
  }
}

// A session list's answer: its box for all or none, else its rows clicked.
void RepondreSessions(TVueChoixOptionsFusion& AVue, TypeListeSessions AGenre,
                      const std::optional<TypeReponseListeFusion>& AReponse, std::vector<std::string>& AManques,
                      std::vector<std::string>& ARefus) {
  // An answer given for a list that is not shown is ignored, not refused.
  if (!AVue.ListeSessionsVisible(AGenre)) return;
  const bool conseils = AGenre == TypeListeSessions::Conseils;
  const std::string option = conseils ? OptionConseils : OptionRencontres;
  const std::vector<TypeSessionCandidate>& candidats = AVue.Candidats(AGenre);
  if (!AReponse) {
    AManques.push_back(option + " tous|aucun|<lignes> (les sessions de " + (conseils ? "conseils" : "rencontres") +
                       " de la source à reprendre) parmi : " + LignesSessions(candidats));
    return;
  }
  // All and none are one click on the list's box, ticked or cleared, instead of a click on each
  // row.
  if (AReponse->Toutes || AReponse->Lignes.empty()) {
    AVue.CliquerBoiteSessions(AGenre, AReponse->Toutes);
    return;
  }
  // Checking the last row is enough because LireListe sorted them: with 4 candidates, "2,7" is
  // refused for 7 and nothing is clicked.
  if (AReponse->Lignes.back() > candidats.size()) {
    ARefus.push_back(option + " " + std::to_string(AReponse->Lignes.back()) + " : la liste n'a que " +
                     std::to_string(candidats.size()) + " ligne(s)");
    return;
  }
  for (size_t ligne : AReponse->Lignes) AVue.CliquerSession(AGenre, ligne - 1);
}

// The establishment's answer: the list opened by the button, the row of the code validated.
void RepondreEtablissement(TVueChoixOptionsFusion& AVue, const std::optional<std::string>& AReponse,
                           std::vector<std::string>& AManques, std::vector<std::string>& ARefus) {
  if (!AReponse) {
    std::vector<std::string> codes;
    for (const TypeLigneEtablissement& l : AVue.Etablissements()) codes.push_back(l.Code + " " + l.Nom);
    AManques.push_back(
        std::string(OptionEtablissement) +
        " <code> (l'établissement de la base que devient celui de la source) parmi : " + Joindre(codes, ", "));
    return;
  }
  // Nothing to do when the view already holds this code with a label. Without a label the row is
  // still picked from the list.
  if (*AReponse == AVue.NumeroRNE() && !AVue.LibelleEtablissement().empty()) return;
  // The callback stands in for the user in the list: true validates the selected row, false leaves
  // without choosing, which gives the refusal below.
  const bool choisi = AVue.ChoisirEtablissement([&](TVueListeEtablissement& AListe) {
    for (size_t k = 0; k < AListe.Lignes().size(); ++k)
      if (AListe.Lignes()[k].Code == *AReponse) {
        AListe.Selectionner(k);
        return true;
      }
    return false;
  });
  if (!choisi)
    ARefus.push_back(std::string(OptionEtablissement) + " " + *AReponse +
                     " : aucun établissement de la liste de la base n'a ce code");
}

class TFusionServeurProgramme : public TObjetInterfacable, public virtual IFusionServeurProgramme {
  NV_CLASSE(TFusionServeurProgramme, TObjetInterfacable)
 public:
  TFusionServeurProgramme() : TObjetInterfacable(true) {}

  bool OptionConnue(const std::string& AOption, bool& AAvecValeur) override {
    return OptionReponseFusion(AOption, AAvecValeur);
  }
  std::string AideOptions() override { return AideReponsesFusion(); }

  bool FusionnerBase(TNetBase& ABase, const std::string& AFichier, const std::vector<std::string>& AReponses,
                     std::string& AMessage) override {
    TypeReponsesFusion reponses;
    // The answers are read before anything starts, so a misspelt switch returns with its message
    // and no copy begun.
    if (!LireReponsesFusion(AReponses, reponses, AMessage)) return false;
    return Executer(AMessage, &reponses, [&](TypeParametreZYVFusion& AOptions, const TypeFenetresFusion& AFenetres) {
      return FusionnerBaseSurCopie(ABase, AFichier, AOptions, AFenetres);
    });
  }

  bool ConvertirBase(TNetBase& ABase, const std::string& AAncien, const std::string& AGrille,
                     std::string& AMessage) override {
    // The grid form's answers are the grid given: a refused one cancels the conversion.
    std::string refus;
    const TFicheGrilleModale fiche = [&](TModeleParametresGrille& AModele) {
      return AppliquerGrilleTexte(AModele, AGrille, refus);
    };
    // No answers are passed, so Executer leaves the options chooser unset and the record's
    // defaults stand.
    const bool fait =
        Executer(AMessage, nullptr, [&](TypeParametreZYVFusion& AOptions, const TypeFenetresFusion& AFenetres) {
          return ConvertirBaseSurCopie(ABase, AAncien, fiche, AOptions, AFenetres);
        });
    // The reason the grid was refused replaces the general message of the cancelled run, as it
    // tells the user what to correct.
    if (!fait && !refus.empty()) AMessage = refus;
    return fait;
  }

  bool CreerBaseVierge(const std::string& AFichier, const std::string& AGrille, std::string& AMessage) override {
    TModeleParametresGrille modele(ParametresGrilleDeBase(nullptr), false);
    // The grid can be refused twice: here when its text cannot be applied to the model, and below
    // when the model rejects the resulting settings. The file is created only after both.
    if (!AppliquerGrilleTexte(modele, AGrille, AMessage)) return false;
    TypeParametresGrilleNouvelleBase grille;
    TypeMessageGrille alerte;
    if (!modele.MettreAjourParametres(grille, alerte)) return AMessage = alerte.Texte, false;
    return CreerBaseABlanc(AFichier, grille, AMessage);
  }

 private:
  // A run on a copy with the record's defaults, the options window answered by AReponses when given;
  // its copy, once written, renamed over the served file after the served base is saved and closed.
  using TExecution = std::function<IPtr<IErreur>(TypeParametreZYVFusion&, const TypeFenetresFusion&)>;
  static bool Executer(std::string& AMessage, const TypeReponsesFusion* AReponses, const TExecution& AExecution) {
    TypeParametreZYVFusion options;
    InitialiserParametreZYVFusion(options);
    TypeFenetresFusion fenetres;
    std::string question;
    // The chooser is set only for a merge with answers. Its lambdas hold references to locals of
    // this method, so fenetres must not be used after the return.
    if (AReponses)
      fenetres.ChoixOptions = [&](TFusionBasesZYV& AFusion, TypeParametreZYVFusion& AOptions) {
        return ChoisirOptionsFusion(AFusion, AOptions, [&](TVueChoixOptionsFusion& AVue) {
          return RepondreOptionsFusion(AVue, *AReponses, question);
        });
      };
    fenetres.Changement = [&AMessage](const std::string& ACopie, const std::string& AFichierServi) {
      IPtr<IBaseServeurProgramme> base =
          Supports<IBaseServeurProgramme>(TSingletonDictionnaireExtensions::GetExtension(IBaseServeurProgramme::IID));
      // Without the server base extension the change is declined and AMessage stays as it was, so
      // the text comes from the run's error.
      if (!base) return false;
      try {
        // The base is closed first so that the served file is not held open when the copy takes
        // its name; rename replaces an existing file. A failure of either call is kept in
        // AMessage.
        base->Fermer();
        std::filesystem::rename(ACopie, AFichierServi);
      } catch (const std::exception& e) {
        AMessage = e.what();
        return false;
      }
      return true;
    };
    IPtr<IErreur> erreur;
    try {
      erreur = AExecution(options, fenetres);
    } catch (const std::exception& e) {
      // An exception becomes an ordinary error, so the lists of the options are released below on
      // this path too.
      erreur = NouvelleErreur(e.what());
    }
    LibererListesParametreZYVFusion(options);
    // The texts are ranked: unanswered or refused options first, then what the file change left in
    // AMessage, and the run's own error last. That last one is used only if AMessage is empty, so
    // callers should pass it in empty.
    if (erreur && !question.empty()) AMessage = question;
    if (erreur && AMessage.empty()) AMessage = erreur->GetMessage();
    return !erreur;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFusionServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

bool OptionReponseFusion(const std::string& AOption, bool& AAvecValeur) {
  // Set before the option is recognised, so it is true for an unknown option as well and means
  // something only when the result is true.
  AAvecValeur = AOption != OptionAjouterCours;
  for (const char* o : {OptionAjouterCours, OptionsPeriodes[0], OptionsPeriodes[1], OptionAbsences, OptionConseils,
                        OptionRencontres, OptionEtablissement})
    if (AOption == o) return true;
  return false;
}

std::string AideReponsesFusion() {
  std::string aide;
  // As --help sets out the program's own: the text at column 31, on the next line after a long switch.
  const auto ligne = [&](std::string AOption, const std::string& AAide) {
    // Four spaces of margin and 27 characters make column 31. "--absences oui|non" has 18
    // characters and is padded; "--conseils tous|aucun|<n,m>" has exactly 27, which would leave no
    // gap, so its text goes to the next line.
    if (AOption.size() < 27)
      AOption.resize(27, ' ');
    else
      AOption += "\n" + std::string(31, ' ');
    aide += "    " + AOption + AAide + "\n";
  };
  ligne(OptionAjouterCours, "ajoute les cours quand les années scolaires des deux bases diffèrent");
  ligne(std::string(OptionsPeriodes[0]) + " annee|<n>",
        "la période du calendrier de rang 1 qui reçoit les cours (sa ligne n,\n" + std::string(31, ' ') +
            "ou toute l'année) ; --periode-calendrier2 pour le rang 2");
  ligne(std::string(OptionAbsences) + " oui|non", "reprend ou non les absences et les cours aménagés de la source");
  ligne(std::string(OptionConseils) + " tous|aucun|<n,m>", "les sessions de conseils de la source reprises");
  ligne(std::string(OptionRencontres) + " tous|aucun|<n,m>", "les sessions de rencontres de la source reprises");
  ligne(std::string(OptionEtablissement) + " <code>", "l'établissement de la base que devient celui de la source");
  return aide;
}

bool LireReponsesFusion(const std::vector<std::string>& AOptions, TypeReponsesFusion& AReponses,
                        std::string& AMessage) {
  std::vector<std::string> vues;
  for (size_t i = 0; i < AOptions.size(); ++i) {
    const std::string& option = AOptions[i];
    bool avecValeur = false;
    if (!OptionReponseFusion(option, avecValeur))
      return AMessage = "L'option " + option + " n'est pas une réponse de la fusion", false;
    // Duplicates are compared by switch name, so the two calendar switches can both pass here;
    // RepondrePeriode refuses the pair later.
    if (std::find(vues.begin(), vues.end(), option) != vues.end())
      return AMessage = "L'option " + option + " est donnée deux fois", false;
    vues.push_back(option);
    if (avecValeur && i + 1 >= AOptions.size()) return AMessage = "L'option " + option + " attend une valeur", false;
    // The value is consumed by moving i: in "--absences", "oui", "--ajouter-cours" the first turn
    // takes 0 and 1, and the next starts at 2. Whatever follows is taken as the value, even if it
    // looks like a switch.
    const std::string valeur = avecValeur ? AOptions[++i] : std::string();
    const auto refus = [&](const char* AForme) {
      AMessage = "L'option " + option + " attend " + AForme + " : " + valeur;
      return false;
    };
    if (option == OptionAjouterCours) {
      AReponses.AjouterCours = true;
    } else if (option == OptionsPeriodes[0] || option == OptionsPeriodes[1]) {
      // Stays 0 for "annee". LireLigne refuses a typed "0", so the two cannot be confused.
      size_t ligne = 0;
      if (valeur != "annee" && !LireLigne(valeur, ligne)) return refus("annee ou un numéro de ligne");
      AReponses.PeriodeCalendrier[option == OptionsPeriodes[0] ? 0 : 1] = ligne;
    } else if (option == OptionAbsences) {
      if (valeur != "oui" && valeur != "non") return refus("oui ou non");
      AReponses.Absences = valeur == "oui";
    } else if (option == OptionConseils || option == OptionRencontres) {
      // Read into a local first, so a list refused halfway never reaches AReponses. Answers from
      // earlier switches do remain there after a failure.
      TypeReponseListeFusion liste;
      if (!LireListe(valeur, liste)) return refus("tous, aucun ou des numéros de lignes séparés par des virgules");
      (option == OptionConseils ? AReponses.Conseils : AReponses.Rencontres) = liste;
    } else {
      // Only the establishment switch is left at this point. Its code is not checked here, as the
      // valid ones are known only once the view is open.
      AReponses.Etablissement = valeur;
    }
  }
  return true;
}

bool RepondreOptionsFusion(TVueChoixOptionsFusion& AVue, const TypeReponsesFusion& AReponses, std::string& AMessage) {
  // Both lists are filled across all the panels before anything is returned, so the user learns of
  // every problem in one run instead of one at a time.
  std::vector<std::string> manques, refus;
  if (AVue.PanelDateIncompatiblesVisible()) {
    if (AReponses.AjouterCours)
      AVue.CliquerAjouterCours(true);
    else
      manques.push_back(std::string(OptionAjouterCours) +
                        " (les années scolaires des deux bases diffèrent : les cours ajoutés quand même)");
  }
  if (AVue.PanelChoixPeriodeVisible()) RepondrePeriode(AVue, AReponses, manques, refus);
  if (AVue.PanelAbsenceVisible()) {
    // Tests whether an answer was given, not its value: "non" is an answer and is passed on as
    // false.
    if (AReponses.Absences)
      AVue.CliquerAbsences(*AReponses.Absences);
    else
      manques.push_back(std::string(OptionAbsences) + " oui|non (les absences et les cours aménagés de la source)");
  }
  if (AVue.PanelListesSessionsVisible()) {
    RepondreSessions(AVue, TypeListeSessions::Conseils, AReponses.Conseils, manques, refus);
    RepondreSessions(AVue, TypeListeSessions::Rencontres, AReponses.Rencontres, manques, refus);
  }
  if (AVue.PanelEtablissementVisible()) RepondreEtablissement(AVue, AReponses.Etablissement, manques, refus);
  std::vector<std::string> raisons;
  if (!manques.empty()) raisons.push_back(FormaterMessage(MsgReponsesFusionManquantes, {Joindre(manques, " ; ")}));
  if (!refus.empty()) raisons.push_back(FormaterMessage(MsgReponseFusionRefusee, {Joindre(refus, " ; ")}));
  // Covers the case where nothing is missing or refused and the view still does not allow the
  // merge, which would otherwise end without a reason.
  if (raisons.empty() && !AVue.BtnFusionnerActif()) raisons.push_back(MsgReponsesFusionSansFusion);
  // Written on success as well, where it empties the message. Executer relies on this to tell an
  // unanswered option from another error.
  AMessage = Joindre(raisons, " ; ");
  return raisons.empty();
}

void EnregistrerFusionServeurProgramme() {
  auto* fusion = Creer<TFusionServeurProgramme>();
  // The cast hands over the interface part of the object, the one registered under this
  // identifier.
  TSingletonDictionnaireExtensions::AjouterExtension(IFusionServeurProgramme::IID,
                                                     static_cast<IFusionServeurProgramme*>(fusion));
}

}  // namespace nv
