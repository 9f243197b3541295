/*
 * Runs the change of school year on the current base from command-line arguments, and also
 * recognises the switches and prints their help. One table drives these three tasks; the single
 * switch that takes a date is handled beside it. A run reads the two dates, starts from default
 * parameters, applies the switches in the order given and hands the result to
 * TChangementAnneeScolaire. Messages come back through TSuiviLignes, which fills the caller's
 * lines and passes on the new year notification.
 */
#include "schoolyear/changement_annee_serveur.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/programme_serveur.h"
#include "core/date_heure.h"
#include "core/extensions.h"
#include "core/horloge.h"
#include "core/objet_interfacable.h"
#include "engine/domain/parcours_articles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "schoolyear/changement_annee_scolaire.h"

namespace nv {

namespace {

using P = TypeChangementAnneeScolaire;
using D = TypeEnumereDisponibilites;

struct TOptionChangement {
  const char* Option;
  const char* Aide;
  void (*Appliquer)(P&);
};

// A row sets its field to a fixed value rather than toggling it, so repeating a switch has no
// further effect. Where two rows write the same field, the last one given wins:
// --reinitialiser-indispos-profs followed by --supprimer-indispos-profs ends with dis_Supprimer.
constexpr TOptionChangement OptionsChangement[] = {
    {"--supprimer-cours", "supprime tous les cours", [](P& p) { p.ConserverLesCours = false; }},
    {"--cours-simples-seulement", "ne garde que les cours simples",
     [](P& p) { p.ConserverUniquementCoursSimples = true; }},
    {"--depositionner-cours", "dépositionne les cours gardés", [](P& p) { p.DepositionnerLesCours = true; }},
    {"--enlever-salles", "enlève les salles des cours gardés", [](P& p) { p.EnleverLesSalles = true; }},
    {"--enlever-mode-repartition", "fait des cours complexes des cours simples",
     [](P& p) { p.DepersonnaliserCoursComplexes = true; }},
    {"--supprimer-conseils", "supprime tous les conseils", [](P& p) { p.ConserverLesConseils = false; }},
    {"--garder-places-conseils", "ne dépositionne pas les conseils gardés",
     [](P& p) { p.DepositionnerLesConseils = false; }},
    {"--supprimer-periodes", "supprime les calendriers et garde les données",
     [](P& p) { p.ConserverLesPeriodes = false; }},
    {"--reinitialiser-contraintes-matieres", "réinitialise les contraintes des matières",
     [](P& p) { p.ConserverContraintesMatieres = false; }},
    {"--reinitialiser-indispos-profs", "indisponibilités des professeurs selon la grille standard",
     [](P& p) { p.IndisponibilitesProfesseurs = D::dis_Reinitialiser; }},
    {"--supprimer-indispos-profs", "supprime les indisponibilités des professeurs",
     [](P& p) { p.IndisponibilitesProfesseurs = D::dis_Supprimer; }},
    {"--reinitialiser-indispos-classes", "indisponibilités des classes selon la grille standard",
     [](P& p) { p.IndisponibilitesClasses = D::dis_Reinitialiser; }},
    {"--supprimer-indispos-classes", "supprime les indisponibilités des classes",
     [](P& p) { p.IndisponibilitesClasses = D::dis_Supprimer; }},
    {"--supprimer-indispos-salles", "supprime les indisponibilités des salles",
     [](P& p) { p.ConserverLesSalles = false; }},
    {"--supprimer-contraintes-profs", "réinitialise les contraintes des professeurs",
     [](P& p) { p.ConserverLesContraintesDesProfesseurs = false; }},
    {"--supprimer-contraintes-classes", "réinitialise les contraintes des classes",
     [](P& p) { p.ConserverLesContraintesDesClasses = false; }},
    {"--eleves-dans-classes", "garde les élèves dans leur classe",
     [](P& p) { p.TransfererInfosScolariteEleves = false; }},
    {"--supprimer-eleves", "supprime les élèves", [](P& p) { p.ConserverLesEleves = false; }},
    {"--garder-eleves-sortis", "garde les élèves sortis de l'établissement",
     [](P& p) { p.IgnorerElevesSortisDEtablissement = false; }},
};
// Takes a date: the sent letters before it are deleted (their files stay).
constexpr const char* OptionSupprimerCourriers = "--supprimer-courriers-avant";

bool LireDate(const std::string& ATexte, TDateTime& ADate) {
  if (TryChaineEnDate(ATexte, ADate)) return true;
  int a = 0, m = 0, j = 0;
  char fin = 0;
  // The final %c catches anything left after the day: a complete date fills three fields, one more
  // character fills a fourth and is refused, and a text without a day stops at two.
  return std::sscanf(ATexte.c_str(), "%4d-%2d-%2d%c", &a, &m, &j, &fin) == 3 && TryEncoderDate(a, m, j, ADate);
}

// The reference weeks of the calendar of that rank: its first period's, every week when it has none.
TypeDomaine DomaineReference(TBaseXiZYV& ABase, uint32_t ARang) {
  const uint32_t c = ABase.FCalendrier->NumeroDuCalendrierDeRang(ARang);
  if (c == 0) return TypeDomaine();
  const TCardinalDynArray periodes =
      ABase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(c, false);
  // The full-year period is passed over, so a calendar that has no other period ends up with the
  // full domain below.
  for (uint32_t p : periodes)
    if (p != ABase.FPeriodeCalendrier->NumeroAnneeComplete()) return ABase.FPeriodeCalendrier->Get(p).DomainePeriode;
  return TypeDomaine::DomainePlein();
}

// Holds the caller's list by reference, so the list must outlive this object. The last line added
// matters: Changer gives it as the reason for a refusal.
class TSuiviLignes : public ISuiviChangementAnnee {
 public:
  TSuiviLignes(std::vector<std::string>& ALignes, std::function<void()> ANotifier)
      : FLignes(ALignes), FNotifier(std::move(ANotifier)) {}
  void Signaler(const std::string& AMessage) override { FLignes.push_back(AMessage); }
  void NotifierChangementAnneeScolaire() override {
    if (FNotifier) FNotifier();
  }

 private:
  std::vector<std::string>& FLignes;
  std::function<void()> FNotifier;
};

class TChangementAnneeServeurProgramme : public TObjetInterfacable, public IChangementAnneeServeurProgramme {
  NV_CLASSE(TChangementAnneeServeurProgramme, TObjetInterfacable)
 public:
  explicit TChangementAnneeServeurProgramme(std::function<void()> ANotifier)
      : TObjetInterfacable(true), FNotifier(std::move(ANotifier)) {}

  bool OptionConnue(const std::string& AOption, bool& AAvecValeur) override {
    // Written on each path, so a plain or unknown switch also gives false. The dated switch is not
    // in the table, hence this separate test.
    AAvecValeur = AOption == OptionSupprimerCourriers;
    if (AAvecValeur) return true;
    for (const TOptionChangement& o : OptionsChangement)
      if (AOption == o.Option) return true;
    return false;
  }

  std::string AideOptions() override {
    std::string aide;
    // As --help sets out the program's own: the text at column 31, on the next line after a long switch.
    const auto ligne = [&](std::string AOption, const char* AAide) {
      // Four spaces plus a switch padded to 27 characters lead to column 31.
      // --enlever-mode-repartition has 26 characters and keeps one space before its text;
      // --supprimer-indispos-salles has 27, so its text goes to the next line.
      if (AOption.size() < 27)
        AOption.resize(27, ' ');
      else
        AOption += "\n" + std::string(31, ' ');
      aide += "    " + AOption + AAide + "\n";
    };
    for (const TOptionChangement& o : OptionsChangement) ligne(o.Option, o.Aide);
    ligne(std::string(OptionSupprimerCourriers) + " <date>", "supprime les courriers envoyés avant la date");
    return aide;
  }

  bool Changer(const std::string& APremiereDate, const std::string& ADerniereDate,
               const std::vector<std::string>& AOptions, std::vector<std::string>& ALignes,
               std::string& AMessage) override {
    TBaseXiZYV* base = BaseZyvCourante();
    if (!base) return AMessage = "Aucune base ouverte", false;
    TDateTime debut = -1, fin = -1;
    const bool dates = LireDate(APremiereDate, debut) && LireDate(ADerniereDate, fin);
    if (!dates) return AMessage = MsgDateInvalideChangementAnnee, false;
    if (const std::string refus = ControlerDatesChangementAnnee(debut, fin); !refus.empty())
      return AMessage = refus, false;
    P parametres = InitialiserParametresChangementAnneeScolaire(base, true, MaintenantLocal());
    parametres.DateDebut = debut;
    parametres.DateFin = fin;
    for (size_t i = 0; i < AOptions.size(); ++i) {
      // The date is the next argument, and ++i consumes it so that it is not compared with the
      // switches in its turn. A bad date returns here, when only the local parameters have been
      // changed.
      if (AOptions[i] == OptionSupprimerCourriers && i + 1 < AOptions.size()) {
        TDateTime limite = 0;
        if (!LireDate(AOptions[++i], limite)) return AMessage = MsgDateInvalideChangementAnnee, false;
        parametres.ConserverLettresEnvoyes = false;
        parametres.DateLimiteSuppressionLettresEnvoyes = limite;
        continue;
      }
      for (const TOptionChangement& o : OptionsChangement)
        if (AOptions[i] == o.Option) o.Appliquer(parametres);
    }
    // Done after the loop, when ConserverLesPeriodes is final wherever its switch stood, and
    // before Valider, while the periods to be deleted can still be read.
    if (!parametres.ConserverLesPeriodes) {
      parametres.DomaineReferenceCalendrier1 = DomaineReference(*base, 1);
      parametres.DomaineReferenceCalendrier2 = DomaineReference(*base, 2);
    }
    // Declared before changement, which receives its address, so that it is destroyed after it.
    // FNotifier is copied, which leaves the member usable for another call.
    TSuiviLignes suivi(ALignes, FNotifier);
    TChangementAnneeScolaire changement(*base, &suivi);
    // With no line reported, the refusal is put down to exclusive mode; otherwise the last line is
    // the reason. ALignes has to come in empty for this test to concern the present run alone.
    if (changement.Valider(parametres) != ResultatChangementAnneeFait)
      return AMessage = ALignes.empty() ? std::string(MsgModeExclusifRefuseChangementAnnee) : ALignes.back(), false;
    return true;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IChangementAnneeServeurProgramme>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::function<void()> FNotifier;
};

}  // namespace

void EnregistrerChangementAnneeServeur(std::function<void()> ANotifier) {
  auto* changement = Creer<TChangementAnneeServeurProgramme>(std::move(ANotifier));
  // The object has two bases, and the cast selects the interface part that matches the IID.
  // ANotifier is kept in the object, so whatever it captures by reference must live as long.
  TSingletonDictionnaireExtensions::AjouterExtension(IChangementAnneeServeurProgramme::IID,
                                                     static_cast<IChangementAnneeServeurProgramme*>(changement));
}

}  // namespace nv
