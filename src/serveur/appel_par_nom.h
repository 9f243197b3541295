// A method of a remote service called by name, its arguments written as texts: what `nv_client
// --appeler Interface.Methode [argument...]` does once logged in.
//
// The interface is chosen among the proxies the server handed out (`TableauProxies`) by its name,
// ignoring ASCII case; the method by its name in the interface's declaration known to this program
// (the run-time method table of kernel/interfaces_invocables.h), ignoring case too. One text is given
// per parameter passed in (by value, const or var), in declaration order; out parameters take none.
// The call goes through the proxy as a compiled caller's would (a stack image of the values'
// addresses); the result and the parameters that come back are answered as texts.
//
// Articles: an article number (a parameter, field or element whose serialiser turns numbers into
// idents, whatever table is bound to it) is given and answered as the article's ident, which travels
// as it is given. A whole record of a table (a parameter, field or element whose serialiser writes its
// table's stored layout) needs the table bound, hence the caller's copy of the base as the context of
// the proxies' descriptions: its reference fields that hold numbers (the table's declared references,
// to one table or to the table its genre field names) are given and answered as idents too, turned
// into the copy's numbers before the call and back after it; an ident the copy does not have is
// refused. The other fields are read and written as they are.
//
// Argument syntax, by the parameter's type:
//   text                 the word as it is ("" for an empty text)
//   integer              decimal, or hexadecimal after "0x"; within the type's bounds
//   Boolean              vrai / faux, true / false, oui / non, 1 / 0
//   enumeration          a value's name (ignoring case) or its number
//   real, date           a decimal number ("." or ","); a date as AAAA-MM-JJ or AAAA-MM-JJTHH:MM[:SS]
//   GUID                 {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
//   set                  [Nom1,Nom2] (the names or numbers of its members), [] for none
//   array                [e1,e2,...] (a fixed array takes exactly its count)
//   record               {champ1,champ2,...} every field in declaration order; in a whole record of a
//                        table, a reference field is the referenced article's ident (0 for none)
//   week domain          a record: its 7 bytes of weeks, then its padding byte ({#FEFFFFFFFFFF1F,0}
//                        holds weeks 1 to 52)
//   article number       the article's ident (an integer)
//   enciphered login     the login's text (enciphered here)
//   enciphered password  "-": the next line of the standard input (never on the command line); one
//                        longer than its stored form holds is refused, not cut
//   interface, object    nil (nothing else can be written)
//   other raw value      # followed by its bytes in hexadecimal, in memory order
// Inside [] and {} the elements are separated by commas; "\" makes the next character plain (a comma,
// a bracket or a backslash inside a text).
//
// Texts answered: the same syntax, a Boolean as vrai / faux, an enumeration by name, a password as
// "(mot de passe)" (never deciphered), a result (`IResultat`) as its class and message, an object by
// its class.
//
// Errors: a designation, an interface, a method or an argument that does not fit, and an ident of a
// record's reference that the copy of the base does not have, raise `EArgumentAppel` (nothing is
// sent); the server's refusal comes back as the exception it raised.
// Threads: the main thread, as the proxies.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objet.h"
#include "kernel/proxies_services.h"

namespace nv {

struct TTypeValeur;
struct TInterfaceDeclaree;
struct TMethodeDeclaree;
class TProxyGeneriqueServiceInvocable;

NV_EXCEPTION(EArgumentAppel, Exception)

inline constexpr const char* MsgDesignationAppel = "« %s » ne désigne pas une méthode (Interface.Methode)";
inline constexpr const char* MsgInterfaceAppelInconnue = "Le serveur n'offre pas l'interface %s";
inline constexpr const char* MsgInterfaceNonDeclaree = "L'interface %s n'est pas connue de ce client";
inline constexpr const char* MsgMethodeAppelInconnue = "L'interface %s n'a pas de méthode %s";
inline constexpr const char* MsgNombreArgumentsAppel = "%s attend %s argument(s), %s donné(s) : %s";
inline constexpr const char* MsgArgumentAppel = "Argument %s (%s) incorrect : « %s »";
inline constexpr const char* MsgIdentAppelInconnu = "Argument %s : la base n'a pas d'article d'ident %s (%s)";
inline constexpr const char* MsgTypeNonSaisissable = "Le type %s ne s'écrit pas sur la ligne de commande";
inline constexpr const char* MsgMotDePasseEnClair =
    "Un mot de passe ne se donne pas sur la ligne de commande : « - » le lit sur l'entrée standard";

struct TDesignationAppel {
  std::string Interface;
  std::string Methode;
};

// "Interface.Methode"; EArgumentAppel when it is not of that form.
TDesignationAppel LireDesignationAppel(const std::string& ATexte);

// A secret asked of the user (a password argument "-"); answers its text.
using TLecteurSecret = std::function<std::string()>;

// The value of type AType at AValeur (a live value of that type) from its text (syntax above);
// EArgumentAppel naming ANom when the text does not fit.
void TexteVersValeur(const TTypeValeur* AType, std::string_view ATexte, void* AValeur, const std::string& ANom,
                     const TLecteurSecret& ASecret);
// The text of a value (syntax above).
std::string ValeurVersTexte(const TTypeValeur* AType, const void* AValeur);

// The method's signature: "IServiceX.Creer(ANom: string; out ANumeroCree: Cardinal): Resultat".
std::string SignatureMethode(const TInterfaceDeclaree& AInterface, const TMethodeDeclaree& AMethode);

// The proxy among AProxies of the interface named ANom; nil when none.
TProxyGeneriqueServiceInvocable* ChercherProxyParNom(const TypeTableauProxies& AProxies, const std::string& ANom);

struct TSortieAppel {
  std::string Nom;  // "Result" for the result
  std::string Texte;
  // A result that is an error (an `IResultat` answered as one).
  bool Erreur = false;
};

// Calls AMethode of the proxy's interface with AArguments through the proxy's invoker; answers the
// result then the parameters that came back, in declaration order.
std::vector<TSortieAppel> AppelerParNom(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                                        const std::vector<std::string>& AArguments, const TLecteurSecret& ASecret);

// An error caught around a call, as one line: "<class> : <message>", and the class of the result it
// carries when it carries one.
std::string TexteErreurAppel(const std::exception& AErreur);

}  // namespace nv
