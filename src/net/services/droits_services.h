// Rights on every service call from a peer.
//
// Every service declares the subject of its rights (`TypeDroitQuoi`, `DQ_SansDroit` when none fits)
// under its interface GUID; a method may have a subject of its own (a login service's password methods
// ask the password subject, its other methods the login subject), or a subject that the value of one of its
// parameters chooses (a genre of resource, a school year: one subject per value; a value past the
// declared ones is refused). A method's action follows its name (`Creer...`
// creates, `Modifier...` modifies, `Supprimer...` deletes, `Get...` / `Lire...` / `Obtenir...` see), and the others
// declare theirs. A method may name parameters that carry a teacher's record number: the question is then asked for
// that teacher; or the number of a record that belongs to a teacher (a relation of a teacher's), whose teacher a
// routine of the declaration finds in the base the service works on (a record without teacher, or a call without
// base, asks the question without teacher). A method may also be left to its service's own rule (`ReglesPropres`): no
// subject is asked for it, and the service decides from the user the call runs for.
//
// The serving side of a generic proxy asks `VerifierAppel` once the arguments are read and before the
// service runs; only calls that arrive from a peer pass there, so the calls a service makes on
// another one (cascades, nested operations) are not checked again. The rights of the user the call
// runs for come from the extension registered under `IDroitsAppelService`: none registered, or one
// answering that no request is running, is the server's own code, which is not checked. A refused
// call raises the exception of `TResultatBaseDroitsInsuffisants` (an annulation) before the service
// runs, so nothing changes, and is journalled through the extension: the user, the service and the
// method, never an argument. A service no declaration names, or a method whose action nothing gives,
// is refused.
//
// While the base is in exclusive mode, held by the operator or by another connection than the caller's,
// the caller is in temporary consultation: a call whose action is anything but seeing is refused the
// same way, whatever its user's rights, unless the method is flagged `AutorisationConsultTemporaire`
// (4) on the serving side's proxy (the flags the caller sends are not asked). The holder's own calls
// are checked as usual.
//
// `DocumentDroits()` writes the list of every declared service, method, action and subject (the
// review document docs/droits-services.md is written from it).
//
// The registry of declarations is filled during static initialisation and read afterwards.
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/guid.h"
#include "core/interface.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "kernel/utilisateurs_droits.h"

namespace nv {

class TBaseXi;
struct TInterfaceDeclaree;

inline constexpr const char* MsgAppelRefuseJournal = "Appel refusé : utilisateur %s, service %s, méthode %s";
inline constexpr const char* MsgActionMethodeInconnue = "La méthode %s du service %s ne déclare pas son action";

// The rights of the user a call from a peer runs for, registered as an extension by the server.
struct IDroitsAppelService : virtual IInterface {
  static constexpr TGUID IID = Guid("{3F0B6C7E-2D4A-4E58-9B71-C5A2E8D0F416}");
  // False when no request runs (the server's own code): nothing is checked.
  virtual bool DansRequete() = 0;
  // The user as the journal names it.
  virtual std::string NomUtilisateur() = 0;
  virtual bool AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) = 0;
  virtual bool AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) = 0;
  // The base is in exclusive mode and the caller's connection does not hold it.
  virtual bool EnConsultationTemporaire() = 0;
  // Writes one line of the security journal.
  virtual void JournaliserRefus(const std::string& ALigne) = 0;
};

// A method whose name does not give its action, as a service class declares it (`Actions`).
struct TActionDeclaree {
  const char* Methode;
  TypeDroitDe Action;
};
// The same in a declaration.
struct TActionMethode {
  std::string Methode;
  TypeDroitDe Action;
};
// A method whose subject is not its service's, as a service class declares it (`Sujets`).
struct TSujetDeclare {
  const char* Methode;
  TypeDroitQuoi Sujet;
};
// The same in a declaration.
struct TSujetMethode {
  std::string Methode;
  TypeDroitQuoi Sujet;
};
// A method whose subject the value of one of its parameters chooses, as a service class declares it
// (`SujetsParGenre`): entry v of ASujets is the subject of value v.
struct TSujetParGenreDeclare {
  const char* Methode;
  const char* Parametre;
  std::span<const TypeDroitQuoi> Sujets;
};
// The same in a declaration.
struct TSujetParGenreMethode {
  std::string Methode;
  std::string Parametre;
  std::vector<TypeDroitQuoi> Sujets;
};
// A parameter of a method that carries a teacher's record number, or, with ProfesseurDe, the number of a
// record of a teacher: ProfesseurDe gives that record's teacher in the base (0 when it has none).
struct TParametreProfesseur {
  std::string Methode;
  std::string Parametre;
  uint32_t (*ProfesseurDe)(TBaseXi& ABase, uint32_t ANumero) = nullptr;
};

struct TDroitsServiceDeclares {
  std::string Classe;
  const TInterfaceDeclaree* Interface = nullptr;
  TGUID Guid{};
  // The subject of every method that `Sujets` does not name.
  TypeDroitQuoi Sujet = TypeDroitQuoi::DQ_NonGere;
  std::vector<TSujetMethode> Sujets;
  std::vector<TSujetParGenreMethode> SujetsParGenre;
  std::vector<TActionMethode> Actions;
  std::vector<TParametreProfesseur> Professeurs;
  // The methods that the service checks itself (no subject is asked).
  std::vector<std::string> ReglesPropres;
};

// The action a method's name gives; none for the others.
std::optional<TypeDroitDe> ActionDuNomDeMethode(const std::string& AMethode);

class TDroitsServices : public TClasseNonInstanciable {
 public:
  // Registers (or replaces) the declaration of a service interface.
  static void Declarer(TDroitsServiceDeclares ADeclaration);
  // Takes the declaration of an interface away (none: nothing).
  static void Retirer(const TGUID& AService);
  // Nil when the interface is not declared.
  static const TDroitsServiceDeclares* Chercher(const TGUID& AService);
  // Every declaration, by class then interface name.
  static std::vector<const TDroitsServiceDeclares*> Declarations();

  // The action of a method of a declaration; none when nothing gives it.
  static std::optional<TypeDroitDe> ActionDe(const TDroitsServiceDeclares& ADeclaration, const std::string& AMethode);
  // The subject of a method of a declaration: its own, or its service's.
  static TypeDroitQuoi SujetDe(const TDroitsServiceDeclares& ADeclaration, const std::string& AMethode);

  // The check of a call from a peer (see above). ALireValeur answers the value a parameter of the
  // call holds, a number or a genre (false when the call has no such parameter, or not of an integral
  // type of at most 32 bits); ABase is the base the service works on (nil when it has none);
  // AAutorisations the special authorisations of the method on the serving side's proxy.
  static void VerifierAppel(const TGUID& AService, const std::string& AMethode,
                            const std::function<bool(const std::string& AParametre, uint32_t& AValeur)>& ALireValeur,
                            TBaseXi* ABase = nullptr, int32_t AAutorisations = 0);

  // The rights of the user the call being served runs for; nil outside a request (the server's own
  // code), where nothing is checked. For the methods a service checks itself.
  static IPtr<IDroitsAppelService> DroitsDeLaRequete();
  // Refuses a call: journals it (the user, the service, the method, never an argument) and raises the
  // annulation of TResultatBaseDroitsInsuffisants.
  [[noreturn]] static void RefuserAppel(IDroitsAppelService& ADroits, const std::string& AService,
                                        const std::string& AMethode);

  // The check of a peer's order that is no service call (AOrdre names it in the journal): the same
  // refusal when the user may not do the action on the subject; nothing outside a request.
  static void VerifierAction(const std::string& AOrdre, TypeDroitDe AAction, TypeDroitQuoi AQuoi);

  // The review document: one table per service (method, action, subject), in the order of
  // Declarations(); raises MsgActionMethodeInconnue for a method without action.
  static std::string DocumentDroits();
};

// Declares the rights of a service class over its interface I (at static initialisation, in the .cpp
// that defines I's declarations).
template <class I>
bool DeclarerDroitsService(const char* AClasse, TypeDroitQuoi ASujet, std::vector<TActionMethode> AActions = {}) {
  TDroitsServiceDeclares droits;
  droits.Classe = AClasse;
  droits.Interface = &InterfaceDeclaree<I>();
  droits.Guid = I::IID;
  droits.Sujet = ASujet;
  droits.Actions = std::move(AActions);
  TDroitsServices::Declarer(std::move(droits));
  return true;
}

}  // namespace nv
