// Ten of the thirty interfaces that show what declaring many service interfaces costs the build
// (three units of ten, so that they compile side by side): each of six methods of the shapes the
// shared-table services use, under a GUID of its own. Every declaration is found by its GUID, and its
// automatic proxy's description reads back byte for byte, every method bound to the declaration.
#include <gtest/gtest.h>

#include "model/shared/table_drv_alternance.h"
#include "model/timetable/place_et_duree.h"
#include "net/services/support/interfaces_nombreuses.h"

namespace nv {

// Declares ten interfaces as macro lists, turns each list into an interface, defines its invocable
// part and checks all ten in one test. A list takes a macro E and applies it to one Guid entry and
// six method entries, so the same text can be expanded more than once with a different E. Control
// starts in the test, which builds one verification per interface and hands each to a shared
// checker. An interface therefore appears in four places under the same name: its list,
// NV_INTERFACE, NV_INTERFACE_INVOCABLE_DEFINITIONS and the test's table. The ten lists differ only
// in name and GUID.
#define NV_INTERFACE_IServiceNombreuxC0(E)                                                                             \
  E(Guid, "{704B30FC-5764-4B62-9E0A-3FFD0CFC99B9}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
// The interface is made from the list above, whose name is NV_INTERFACE_ followed by the
// interface's own, so the two names must change together and the list must come first. The order
// of the entries matters: the methods follow the three slots of IInterface, which puts Creer at 3,
// Supprimer at 4 and Compter, the last, at 8. Moving an entry moves the slots behind it. The modes
// decide what travels: Const and Valeur go out with the request, Var goes both ways, and Out comes
// back in the reply alone. CreerSurModele thus sends the alternance and gets back the number, then
// the alternance.
NV_INTERFACE(IServiceNombreuxC0, IInterface)
#define NV_INTERFACE_IServiceNombreuxC1(E)                                                                             \
  E(Guid, "{B5985FE0-0BAB-4E80-82C2-B0508443681B}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC1, IInterface)
#define NV_INTERFACE_IServiceNombreuxC2(E)                                                                             \
  E(Guid, "{05F30639-9288-4B9F-8C14-7A6C775EA592}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC2, IInterface)
#define NV_INTERFACE_IServiceNombreuxC3(E)                                                                             \
  E(Guid, "{4CAABACC-FE6F-49D9-8019-211B4DCB932C}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC3, IInterface)
#define NV_INTERFACE_IServiceNombreuxC4(E)                                                                             \
  E(Guid, "{A5096515-5E29-4CC3-9D92-38D659690C41}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC4, IInterface)
#define NV_INTERFACE_IServiceNombreuxC5(E)                                                                             \
  E(Guid, "{04BC415E-43BC-4E23-B4EC-B6E098459166}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC5, IInterface)
#define NV_INTERFACE_IServiceNombreuxC6(E)                                                                             \
  E(Guid, "{2346E774-280B-450F-ACBC-49B0789E0F7E}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC6, IInterface)
#define NV_INTERFACE_IServiceNombreuxC7(E)                                                                             \
  E(Guid, "{6FD2441B-AF55-4E64-AAFD-A67B0E4F6300}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC7, IInterface)
#define NV_INTERFACE_IServiceNombreuxC8(E)                                                                             \
  E(Guid, "{008367F5-292F-4BCC-B419-8B89474173E7}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC8, IInterface)
#define NV_INTERFACE_IServiceNombreuxC9(E)                                                                             \
  E(Guid, "{3F26F456-6A95-4034-B51D-6EB9420AC584}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Valeur, uint32_t, ANumerateur), (Out, uint32_t, ANumeroCree))  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumero))                                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableau),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreerSurModele, void, (Var, TypeAlternance, AAlternance), (Out, uint32_t, ANumeroCree))                   \
  E(Methode, Placer, bool, (Valeur, uint32_t, ANumero), (Const, TypePlaceEtDuree, APlace), (Valeur, TDateTime, ADate)) \
  E(MethodeSafecall, Compter, int32_t, (Valeur, uint32_t, ANumero))
NV_INTERFACE(IServiceNombreuxC9, IInterface)

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC0)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC1)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC2)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC3)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC4)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC5)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC6)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC7)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC8)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNombreuxC9)

}  // namespace nv

namespace nv::test_interfaces_nombreuses_c {

// One test covers the ten interfaces, so its name and the table below have to be kept in step with
// the declarations above. The namespace around it belongs to this unit alone: TEST generates a
// class from the suite and test names, and another unit linked into the same program could use the
// same two names without the classes colliding. The interfaces themselves sit in nv, where their
// names and GUIDs must stay distinct from those of the other units. The test keeps no state
// between interfaces, so the order of the table carries no meaning.
TEST(InterfacesNombreuses, EachOfTenDeclarationsIsFoundByItsGuidAndItsDescriptionReadsBack) {
  // The interface is a template argument, so a loop can't run over the types themselves; each call
  // turns one type into a TVerificationInterface value, and the loop runs over those. All ten
  // calls are made before the first pass of the body, because the braces build the whole list
  // first. The list lives until the loop ends, which keeps the reference valid in every pass. Its
  // elements must all have the same type, or the list's type could not be deduced. An interface
  // added above but left out here still compiles, and simply goes unchecked.
  for (const test::TVerificationInterface& verification :
       {test::Verification<IServiceNombreuxC0>(), test::Verification<IServiceNombreuxC1>(),
        test::Verification<IServiceNombreuxC2>(), test::Verification<IServiceNombreuxC3>(),
        test::Verification<IServiceNombreuxC4>(), test::Verification<IServiceNombreuxC5>(),
        test::Verification<IServiceNombreuxC6>(), test::Verification<IServiceNombreuxC7>(),
        test::Verification<IServiceNombreuxC8>(), test::Verification<IServiceNombreuxC9>()}) {
    // Every interface goes through the same call below, so a failure inside it would report the
    // same source position whichever interface was at fault. The trace adds the name to each
    // failure message raised while it is in scope. It has to stand before the call, and it goes
    // away at the end of the pass: a failure on the fourth element carries that element's name
    // alone, not those of the three before it.
    SCOPED_TRACE(verification.Nom);
    // The checks are made in a helper that returns nothing to the loop, so the outcome shows only
    // through the failures it records. A fatal assertion in such a helper leaves the helper and
    // not this test: if the third interface failed one, the loop would still go on to the fourth,
    // and one run can report several faulty interfaces. An exception is different: it leaves the
    // loop, and the interfaces after it are not checked in that run.
    test::VerifierInterfaceDeclaree(verification);
  }
}

}  // namespace nv::test_interfaces_nombreuses_c
