// Ten of the thirty interfaces that show what declaring many service interfaces costs the build
// (three units of ten, so that they compile side by side): each of six methods of the shapes the
// shared-table services use, under a GUID of its own. Every declaration is found by its GUID, and its
// automatic proxy's description reads back byte for byte, every method bound to the declaration.
#include <gtest/gtest.h>

#include "model/shared/table_drv_alternance.h"
#include "model/timetable/place_et_duree.h"
#include "net/services/support/interfaces_nombreuses.h"

namespace nv {

// Declares ten interfaces from macro lists, then passes a record of each one to a shared checking
// function. A list hands its GUID and its methods, one entry at a time, to whatever macro is given
// as E, so a single text can serve several expansions. NV_INTERFACE follows each list at once,
// while the NV_INTERFACE_INVOCABLE_DEFINITIONS lines come as a block once all ten interfaces
// exist. The lists differ only in interface name and GUID, so a failure in just one of them points
// to its name or GUID rather than to the method shapes.
#define NV_INTERFACE_IServiceNombreuxA0(E)                                                                             \
  E(Guid, "{9AF49740-96F5-40EE-9E25-02420AE59635}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
// The list above declares nothing by itself: a #define only stores text, which is expanded where
// it is used, so the list has to be defined before its interface is declared. The name passed here
// is the tail of the list's own name, NV_INTERFACE_IServiceNombreuxA0, and the two have to be kept
// in step when one is renamed. Adding an interface takes four edits: its list, a line like this
// one, a line in the definitions block and an entry in the test's loop. Without the last, the file
// still compiles but the new interface goes unchecked.
NV_INTERFACE(IServiceNombreuxA0, IInterface)
#define NV_INTERFACE_IServiceNombreuxA1(E)                                                                             \
  E(Guid, "{523B7841-839D-454E-B990-29B404F18DB9}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA1, IInterface)
#define NV_INTERFACE_IServiceNombreuxA2(E)                                                                             \
  E(Guid, "{FBF04763-4A4D-4D41-BA34-3F8DFA057B26}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA2, IInterface)
#define NV_INTERFACE_IServiceNombreuxA3(E)                                                                             \
  E(Guid, "{D55ABB44-A2D2-4041-AFE1-BA56F96678D0}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA3, IInterface)
#define NV_INTERFACE_IServiceNombreuxA4(E)                                                                             \
  E(Guid, "{DDB3E957-0509-425A-A0C2-E6A3E24CFA40}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA4, IInterface)
#define NV_INTERFACE_IServiceNombreuxA5(E)                                                                             \
  E(Guid, "{E991C954-8446-49E5-AA53-9DCCBC532A3D}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA5, IInterface)
#define NV_INTERFACE_IServiceNombreuxA6(E)                                                                             \
  E(Guid, "{65EF8147-60C3-454A-9F71-AADA9AB664E7}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA6, IInterface)
#define NV_INTERFACE_IServiceNombreuxA7(E)                                                                             \
  E(Guid, "{E1CB9068-A7C0-450E-9BDC-447AFA1AED9F}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA7, IInterface)
#define NV_INTERFACE_IServiceNombreuxA8(E)                                                                             \
  E(Guid, "{7C5B8488-AEE8-4144-95C2-6FF8B9BF7BCB}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA8, IInterface)
#define NV_INTERFACE_IServiceNombreuxA9(E)                                                                             \
  E(Guid, "{A5C83846-D03C-499D-8111-B92D8BDE68DE}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxA9, IInterface)

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA0)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA1)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA2)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA3)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA4)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA5)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA6)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA7)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA8)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxA9)

}  // namespace nv

namespace nv::test_interfaces_nombreuses_a {

// The test sits in a namespace nested in nv, so unqualified names such as IServiceNombreuxA0 are
// looked up outwards and found in nv. The namespace also has a name particular to this unit.
// GoogleTest turns the suite and test names into a class name, and the B unit uses the same pair
// of names, so in one shared namespace the two classes would be defined twice in a program that
// links both units. The reported test name leaves out the namespace, which means a filter on it
// selects the test of every unit linked into the program.
TEST(InterfacesNombreuses, EachOfTenDeclarationsIsFoundByItsGuidAndItsDescriptionReadsBack) {
  // The braces form a std::initializer_list, whose type is deduced from the entries, so all the
  // Verification calls have to return the same type whichever interface they are given. The
  // interface is passed as a template argument because the calls take no ordinary argument it
  // could be deduced from. The array behind the list lives until the loop ends, so binding each
  // record by reference is valid and avoids a copy. The reference has to be const, since the
  // elements of an initializer_list are const. Records are visited in the order written, from A0
  // to A9.
  for (const test::TVerificationInterface& verification :
       {test::Verification<IServiceNombreuxA0>(), test::Verification<IServiceNombreuxA1>(),
        test::Verification<IServiceNombreuxA2>(), test::Verification<IServiceNombreuxA3>(),
        test::Verification<IServiceNombreuxA4>(), test::Verification<IServiceNombreuxA5>(),
        test::Verification<IServiceNombreuxA6>(), test::Verification<IServiceNombreuxA7>(),
        test::Verification<IServiceNombreuxA8>(), test::Verification<IServiceNombreuxA9>()}) {
    // The trace adds the interface's name to any failure reported while it is in scope, including
    // failures raised inside the function called next. Without it, a failed assertion would show
    // only a line of the shared checking function, which is the same for all ten interfaces. It
    // has to stand before the call, as it does not reach back to failures already reported. It is
    // a local object of the loop body, so it is dropped at the end of each turn: a failure on A3
    // carries the name held in A3's record alone, not those of A0 to A2.
    SCOPED_TRACE(verification.Nom);
    // The result of the check reaches GoogleTest through its assertions, not through a return
    // value, so nothing is tested here after the call. A fatal assertion returns only from the
    // function that contains it. By default, then, one that fails inside the check ends the check
    // for that interface, and the loop still goes on to the next: if A2 fails, A3 to A9 are still
    // checked, and one run can report several bad declarations. Putting an early return or a
    // fatal-failure test after this call would lose that.
    test::VerifierInterfaceDeclaree(verification);
  }
}

}  // namespace nv::test_interfaces_nombreuses_a
