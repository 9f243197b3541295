#include "net/services/droits_services.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/changements_extensions.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/internal/droits_appels_servis.h"
#include "net/services/services_invocables.h"

namespace nv {

namespace {

std::map<TGUID, TDroitsServiceDeclares>& Registre() {
  static std::map<TGUID, TDroitsServiceDeclares> declarations;
  return declarations;
}

bool CommencePar(const std::string& ANom, std::string_view APrefixe) {
  return ANom.size() >= APrefixe.size() && std::string_view(ANom).substr(0, APrefixe.size()) == APrefixe;
}

// The rights extension registered (nil when none is), looked up again only once the registries changed:
// until then the registry holds the one found, so that a call of a server without one asks nothing more.
IDroitsAppelService* DroitsEnregistres() {
  struct TRetenu {
    uint64_t Changements = ~uint64_t{0};  // none yet
    IDroitsAppelService* Droits = nullptr;
  };
  static TRetenu retenu;  // the registries' thread, the main one
  const uint64_t changements = ChangementsExtensions();
  if (retenu.Changements != changements) {
    retenu.Droits =
        Supports<IDroitsAppelService>(TSingletonDictionnaireExtensions::GetExtension(IDroitsAppelService::IID)).get();
    retenu.Changements = changements;
  }
  return retenu.Droits;
}

template <class E>
const std::string& NomValeur(E AValeur) {
  return InfoType<E>()->NomsValeurs[static_cast<size_t>(AValeur)];
}

}  // namespace

IPtr<IDroitsAppelService> TDroitsServices::DroitsDeLaRequete() {
  IDroitsAppelService* droits = DroitsEnregistres();
  return droits && droits->DansRequete() ? IPtr<IDroitsAppelService>(droits) : nullptr;
}

void TDroitsServices::RefuserAppel(IDroitsAppelService& ADroits, const std::string& AService,
                                   const std::string& AMethode) {
  ADroits.JournaliserRefus(FormaterMessage(MsgAppelRefuseJournal, {ADroits.NomUtilisateur(), AService, AMethode}));
  throw EResultatAnnulation(IPtr<IResultat>(Creer<TResultatBaseDroitsInsuffisants>()));
}

std::optional<TypeDroitDe> ActionDuNomDeMethode(const std::string& AMethode) {
  if (CommencePar(AMethode, "Creer")) return TypeDroitDe::DE_Creer;
  if (CommencePar(AMethode, "Modifier")) return TypeDroitDe::DE_Modifier;
  if (CommencePar(AMethode, "Supprimer")) return TypeDroitDe::DE_Supprimer;
  for (std::string_view lecture : {"Get", "Lire", "Obtenir"})
    if (CommencePar(AMethode, lecture)) return TypeDroitDe::DE_Voir;
  return std::nullopt;
}

void TDroitsServices::Declarer(TDroitsServiceDeclares ADeclaration) {
  const TGUID guid = ADeclaration.Guid;
  Registre()[guid] = std::move(ADeclaration);
}

void TDroitsServices::Retirer(const TGUID& AService) { Registre().erase(AService); }

const TDroitsServiceDeclares* TDroitsServices::Chercher(const TGUID& AService) {
  const auto d = Registre().find(AService);
  return d == Registre().end() ? nullptr : &d->second;
}

std::vector<const TDroitsServiceDeclares*> TDroitsServices::Declarations() {
  std::vector<const TDroitsServiceDeclares*> liste;
  for (const auto& [guid, declaration] : Registre()) liste.push_back(&declaration);
  std::sort(liste.begin(), liste.end(), [](const TDroitsServiceDeclares* a, const TDroitsServiceDeclares* b) {
    const std::string na = a->Interface ? a->Interface->Nom : std::string();
    const std::string nb = b->Interface ? b->Interface->Nom : std::string();
    return std::tie(a->Classe, na) < std::tie(b->Classe, nb);
  });
  return liste;
}

std::optional<TypeDroitDe> TDroitsServices::ActionDe(const TDroitsServiceDeclares& ADeclaration,
                                                     const std::string& AMethode) {
  for (const TActionMethode& a : ADeclaration.Actions)
    if (a.Methode == AMethode) return a.Action;
  return ActionDuNomDeMethode(AMethode);
}

TypeDroitQuoi TDroitsServices::SujetDe(const TDroitsServiceDeclares& ADeclaration, const std::string& AMethode) {
  for (const TSujetMethode& s : ADeclaration.Sujets)
    if (s.Methode == AMethode) return s.Sujet;
  return ADeclaration.Sujet;
}

namespace {

// The check of a call for the rights of a request (TDroitsServices::VerifierAppel); ABase answers the
// base the service works on, asked only when a teacher's record needs it.
void VerifierAvec(IDroitsAppelService& ADroits, const TGUID& AService, const std::string& AMethode,
                  const std::function<bool(const std::string& AParametre, uint32_t& AValeur)>& ALireValeur,
                  const std::function<TBaseXi*()>& ABase, int32_t AAutorisations) {
  IDroitsAppelService* droits = &ADroits;
  const TDroitsServiceDeclares* declaration = TDroitsServices::Chercher(AService);
  if (!declaration) TDroitsServices::RefuserAppel(*droits, AService.ToString(), AMethode);
  const std::string& service = declaration->Interface ? declaration->Interface->Nom : declaration->Classe;
  const std::optional<TypeDroitDe> action = TDroitsServices::ActionDe(*declaration, AMethode);
  if (!action) TDroitsServices::RefuserAppel(*droits, service, AMethode);
  // Another holds the base: nothing but seeing, save what stays open in temporary consultation.
  if (*action != TypeDroitDe::DE_Voir && (AAutorisations & AutorisationConsultTemporaire) == 0 &&
      droits->EnConsultationTemporaire())
    TDroitsServices::RefuserAppel(*droits, service, AMethode);
  for (const std::string& m : declaration->ReglesPropres)
    if (m == AMethode) return;
  TypeDroitQuoi sujet = TDroitsServices::SujetDe(*declaration, AMethode);
  for (const TSujetParGenreMethode& g : declaration->SujetsParGenre) {
    if (g.Methode != AMethode) continue;
    uint32_t valeur = 0;
    if (!ALireValeur || !ALireValeur(g.Parametre, valeur) || valeur >= g.Sujets.size())
      TDroitsServices::RefuserAppel(*droits, service, AMethode);
    sujet = g.Sujets[valeur];
  }
  bool autorise = true;
  bool parProfesseur = false;
  for (const TParametreProfesseur& p : declaration->Professeurs) {
    uint32_t numero = 0;
    if (p.Methode != AMethode || !ALireValeur || !ALireValeur(p.Parametre, numero) || numero == 0) continue;
    // A record of a teacher: the question is its teacher's.
    if (p.ProfesseurDe) {
      TBaseXi* base = ABase();
      numero = base ? p.ProfesseurDe(*base, numero) : 0;
    }
    if (numero == 0) continue;
    parProfesseur = true;
    autorise = autorise && droits->AutoriseActionPourProfesseur(*action, sujet, numero);
  }
  if (!parProfesseur) autorise = droits->AutoriseAction(*action, sujet);
  if (!autorise) TDroitsServices::RefuserAppel(*droits, service, AMethode);
}

}  // namespace

void TDroitsServices::VerifierAppel(
    const TGUID& AService, const std::string& AMethode,
    const std::function<bool(const std::string& AParametre, uint32_t& AValeur)>& ALireValeur, TBaseXi* ABase,
    int32_t AAutorisations) {
  if (IPtr<IDroitsAppelService> droits = DroitsDeLaRequete())
    VerifierAvec(
        *droits, AService, AMethode, ALireValeur, [ABase] { return ABase; }, AAutorisations);
}

void VerifierAppelServi(const TGUID& AService, const std::string& AMethode,
                        const std::function<bool(const std::string& AParametre, uint32_t& AValeur)>& ALireValeur,
                        IInterface* AImplementation, int32_t AAutorisations) {
  IPtr<IDroitsAppelService> droits = TDroitsServices::DroitsDeLaRequete();
  if (!droits) return;
  const auto base = [AImplementation]() -> TBaseXi* {
    // varies: the implementing object is of any service class, a service base's or not
    auto* service = ConversionDynamique<TServicesBase>(AImplementation);
    return service ? service->BaseXi() : nullptr;
  };
  VerifierAvec(*droits, AService, AMethode, ALireValeur, base, AAutorisations);
}

void TDroitsServices::VerifierAction(const std::string& AOrdre, TypeDroitDe AAction, TypeDroitQuoi AQuoi) {
  IPtr<IDroitsAppelService> droits = DroitsDeLaRequete();
  if (!droits) return;
  if (!droits->AutoriseAction(AAction, AQuoi)) TDroitsServices::RefuserAppel(*droits, AOrdre, NomValeur(AAction));
}

std::string TDroitsServices::DocumentDroits() {
  std::string texte =
      "# Rights of the services\n\n"
      "Written by the build target `droits-services` from the services' declarations; do not edit.\n"
      "Each call from a client asks the rights of its user for the method's action on the service's subject\n"
      "(per teacher when a parameter named below carries a teacher's number); a method \"checked by the\n"
      "service\" asks no subject: its service decides from the user the call runs for. A method's subject is\n"
      "its service's unless its row names another, or names the parameter whose value chooses it.\n";
  for (const TDroitsServiceDeclares* d : Declarations()) {
    const std::string interface = d->Interface ? d->Interface->Nom : std::string("?");
    texte += "\n## " + d->Classe + " (" + interface + ")\n\nSubject: `" + NomValeur(d->Sujet) + "`\n\n";
    texte += "| method | action | subject | teacher parameter |\n|---|---|---|---|\n";
    if (!d->Interface) continue;
    for (const TMethodeDeclaree& m : d->Interface->Methodes) {
      const std::optional<TypeDroitDe> action = ActionDe(*d, m.Nom);
      if (!action) throw Exception(FormaterMessage(MsgActionMethodeInconnue, {m.Nom, interface}));
      std::string professeur;
      for (const TParametreProfesseur& p : d->Professeurs)
        if (p.Methode == m.Nom)
          professeur += (professeur.empty() ? "" : ", ") + p.Parametre + (p.ProfesseurDe ? " (its teacher)" : "");
      const bool reglePropre =
          std::find(d->ReglesPropres.begin(), d->ReglesPropres.end(), m.Nom) != d->ReglesPropres.end();
      const TypeDroitQuoi sujet = SujetDe(*d, m.Nom);
      std::string colonneSujet = reglePropre || sujet == d->Sujet ? std::string() : NomValeur(sujet);
      for (const TSujetParGenreMethode& g : d->SujetsParGenre) {
        if (g.Methode != m.Nom) continue;
        colonneSujet = "by " + g.Parametre + ":";
        for (size_t v = 0; v < g.Sujets.size(); ++v)
          colonneSujet += (v ? ", " : " ") + std::to_string(v) + " `" + NomValeur(g.Sujets[v]) + "`";
      }
      texte += "| " + m.Nom + " | " + NomValeur(*action) + (reglePropre ? " (checked by the service)" : "") + " | " +
               colonneSujet + " | " + professeur + " |\n";
    }
  }
  return texte;
}

}  // namespace nv
