// Ten of the thirty interfaces that show what declaring many service interfaces costs the build
// (three units of ten, so that they compile side by side): each of six methods of the shapes the
// shared-table services use, under a GUID of its own. Every declaration is found by its GUID, and its
// automatic proxy's description reads back byte for byte, every method bound to the declaration.
#include <gtest/gtest.h>

#include "model/shared/table_drv_alternance.h"
#include "model/timetable/place_et_duree.h"
#include "net/services/support/interfaces_nombreuses.h"

namespace nv {

// Builds ten interfaces out of macro lists and verifies them one after the other in a single test.
// Data flows from the list text, through the declaration and definition macros that receive the
// interface's name, into a record made by test::Verification, which the loop hands to the shared
// check. The interfaces live in nv itself, next to those of the A unit, so the letter in their
// names is what keeps the two sets apart. No entry depends on another, but each list must precede
// its declaration, and the declarations must precede the test that names them.
#define NV_INTERFACE_IServiceNombreuxB0(E)                                                                             \
  E(Guid, "{247C2A16-90B5-4369-A3AE-1C399DC3C7EB}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
// Each list calls E seven times, once for the GUID and once per method, with a varying number of
// arguments: two for Guid, four for Supprimer (kind, name, result and one parameter) and six for
// Creer, which has three parameters. Each parameter is a parenthesised triple of passing mode,
// type and name, and the parentheses keep its commas from splitting it into separate macro
// arguments. A result type stands without such protection, so IPtr<IResultat> is accepted as one
// argument, whereas a template type with a comma between its own arguments would be cut in two.
NV_INTERFACE(IServiceNombreuxB0, IInterface)
#define NV_INTERFACE_IServiceNombreuxB1(E)                                                                             \
  E(Guid, "{FE488269-8E6A-4306-A15D-529123B14604}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB1, IInterface)
#define NV_INTERFACE_IServiceNombreuxB2(E)                                                                             \
  E(Guid, "{EF2A6B12-9616-40EB-9020-D033278A3A9E}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB2, IInterface)
#define NV_INTERFACE_IServiceNombreuxB3(E)                                                                             \
  E(Guid, "{2D42CC5F-C330-4BC6-82CD-689A6D2D5932}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB3, IInterface)
#define NV_INTERFACE_IServiceNombreuxB4(E)                                                                             \
  E(Guid, "{935B5F3D-5D74-46AB-AE3E-DBB296E7B86E}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB4, IInterface)
#define NV_INTERFACE_IServiceNombreuxB5(E)                                                                             \
  E(Guid, "{3CC2FB11-3840-40CB-83F3-9D8D84A494B9}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB5, IInterface)
#define NV_INTERFACE_IServiceNombreuxB6(E)                                                                             \
  E(Guid, "{4757294B-DAFA-4F74-A6AC-9EF9FB4C7B30}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB6, IInterface)
#define NV_INTERFACE_IServiceNombreuxB7(E)                                                                             \
  E(Guid, "{6A4ADAA3-37B7-44D1-AB6D-D4DB6533E29B}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB7, IInterface)
#define NV_INTERFACE_IServiceNombreuxB8(E)                                                                             \
  E(Guid, "{7525E32C-A367-4655-8349-4E6F723A1C65}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB8, IInterface)
#define NV_INTERFACE_IServiceNombreuxB9(E)                                                                             \
  E(Guid, "{636AFCB6-F0F4-47BC-8520-F3CE721A0C8E}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxB9, IInterface)

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB0)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB1)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB2)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB3)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB4)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB5)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB6)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB7)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB8)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxB9)

}  // namespace nv

namespace nv::test_interfaces_nombreuses_b {

// One test covers all ten interfaces, so GoogleTest counts a single pass or failure for the whole
// set, and the name of a faulty interface is found in the failure message rather than in the
// test's name. Between them, the six methods use four passing modes (Const, Valeur, Var and Out),
// four result types (void, IPtr<IResultat>, bool and int32_t) and both the Methode and
// MethodeSafecall kinds. Since every list repeats the same six, dropping an interface from the
// loop loses the check of that declaration, not the coverage of a method shape.
TEST(InterfacesNombreuses, EachOfTenDeclarationsIsFoundByItsGuidAndItsDescriptionReadsBack) {
  // All ten records are made before the loop body first runs, because the whole braced list is
  // evaluated to start the loop. An exception thrown while making the record of B7, for instance,
  // would therefore leave the test before even B0 had been checked, and with no interface name in
  // the trace. The entries are written out by hand and nothing compares them with the declarations
  // above: an interface named twice is simply checked twice, and one left out causes no error.
  // When editing the list, compare it with the definitions block, which names the same ten in the
  // same order.
  for (const test::TVerificationInterface& verification :
       {test::Verification<IServiceNombreuxB0>(), test::Verification<IServiceNombreuxB1>(),
        test::Verification<IServiceNombreuxB2>(), test::Verification<IServiceNombreuxB3>(),
        test::Verification<IServiceNombreuxB4>(), test::Verification<IServiceNombreuxB5>(),
        test::Verification<IServiceNombreuxB6>(), test::Verification<IServiceNombreuxB7>(),
        test::Verification<IServiceNombreuxB8>(), test::Verification<IServiceNombreuxB9>()}) {
    // The name is read from the record because the loop body is the same code for every interface:
    // the template argument that told them apart is gone once the records share one type. The
    // macro records this file and line together with the name, so a failure deep in the check
    // leads back both to this loop and to the interface being handled. GoogleTest keeps such
    // traces per thread, so the name is attached to failures raised on the thread running this
    // loop, not to those raised on another one.
    SCOPED_TRACE(verification.Nom);
    // The call is the last statement of the loop body, so the trace above is still alive
    // throughout it and is removed only afterwards. An exception behaves differently from a failed
    // assertion here: the loop has no try block, so one that escapes the check ends the whole
    // test. GoogleTest by default catches it and marks the test as failed, but if it came from B4,
    // the records of B5 to B9 would not be checked in that run. The failures reported before it
    // are kept.
    test::VerifierInterfaceDeclaree(verification);
  }
}

}  // namespace nv::test_interfaces_nombreuses_b
