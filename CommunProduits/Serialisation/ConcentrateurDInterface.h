#pragma once
// The meeting point of the interfaces declared once (the .services declaration files turned into
// C++ at build time by scripts/generer_services.py) and the generic code that carries their
// calls. For every declared interface the generated code provides:
//   - a proxy class (TConcentrateur_<I>) whose every method gathers the addresses of its
//     arguments, in the order of the method's description (the result first), and hands them
//     with the method index to one handler, a TConcentrateurDInterface;
//   - a dispatch (Executer_<I>) that holds one C++ value per parameter, has a TExecutionAppel
//     read the in-parameters into them, calls the real implementation and writes the
//     out-parameters back;
//   - a forwarder (Transmettre_<I>) that calls a method with the arguments of another call, for
//     the multicast invokers;
//   - the description builder (Decrire_<I>), with the three basic methods first and the
//     inherited ones before the interface's own: the wire method index.
// They are registered by GUID (DeclarerServiceInvocable) from the module start-up lists.

#include <cstdint>
#include <string>

#include "CommunProduits/Serialisation/SerialisationGenerique.h"

VN_RESOURCESTRING(ConcentrateurDInterface_RS_ServiceNonDeclare_S, "Erreur interne : le service %s n'est déclaré par aucun module.");
VN_RESOURCESTRING(ConcentrateurDInterface_RS_MethodeInvalide_D, "Erreur interne : la méthode d'indice %d n'existe pas dans ce service.");

// Receives the calls made through a generated proxy, and answers for its interface's counting.
class TConcentrateurDInterface
{
public:
  virtual HRESULT QueryInterfaceConcentrateur(const TGUID& AIID, void** AObj) = 0;
  virtual int32_t AddRefConcentrateur() = 0;
  virtual int32_t ReleaseConcentrateur() = 0;
  // AArguments[i] is the address of the C++ value of parameter i of the method's description.
  virtual void TraiterAppel(int32_t AIndiceMethode, void* const* AArguments) = 0;

protected:
  ~TConcentrateurDInterface() = default;
};

// A generated proxy as its owner holds it.
class TInterfaceConcentrateur
{
public:
  virtual ~TInterfaceConcentrateur() = default;
  // The declared interface, counted through the hub.
  virtual IInterface* GetInterface() = 0;
};

// The generated proxy's interface when AIID is its GUID (counted); false otherwise.
bool DonnerInterfaceConcentrateur(TInterfaceConcentrateur* AConcentrateur, const TGUID& AGuid, const TGUID& AIID, void** AObj);

// The executing side of one incoming call: the in-parameters are read from AFormateur's
// stream, which then receives the answer.
class TExecutionAppel
{
public:
  TExecutionAppel(TInfoMethodeServiceInvocable* AMethode, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
      : FMethode(AMethode), FFormateur(AFormateur), FFormat(AFormat)
  {}
  void LireEntrees(void* const* AArguments);
  // Empties the stream and writes the out-parameters in reverse order, the result last.
  void EcrireSorties(void* const* AArguments);
  // Frees what reading created (objects), unless a parameter's description says otherwise.
  void Liberer(void* const* AArguments) noexcept;

private:
  TInfoMethodeServiceInvocable* FMethode;
  IFormatter* FFormateur;
  TypeClasseFormatSerialisation FFormat;
};

// Calls Liberer when the generated dispatch leaves, whatever the way.
class TLiberationArguments
{
public:
  TLiberationArguments(TExecutionAppel& AAppel, void* const* AArguments) : FAppel(AAppel), FArguments(AArguments) {}
  ~TLiberationArguments() { FAppel.Liberer(FArguments); }

private:
  TExecutionAppel& FAppel;
  void* const* FArguments;
};

struct TServiceInvocableDeclare
{
  TGUID Guid;
  const char* Nom = "";
  int32_t NombreMethodes = 0;
  IPtr<IInfoServiceInvocable> (*Decrire)(int32_t AAutorisationsSpeciales) = nullptr;
  TInterfaceConcentrateur* (*CreerConcentrateur)(TConcentrateurDInterface* AConcentrateur) = nullptr;
  // ACible is the implementation's interface of Guid.
  void (*Executer)(IInterface* ACible, int32_t AIndiceMethode, TExecutionAppel& AAppel) = nullptr;
  // Calls method AIndiceMethode of ACible with the C++ values at AArguments (result first).
  void (*Transmettre)(IInterface* ACible, int32_t AIndiceMethode, void* const* AArguments) = nullptr;
};

// Registering twice the same GUID keeps the first declaration.
void DeclarerServiceInvocable(const TServiceInvocableDeclare& AService);
// Nil when no module declared that GUID.
const TServiceInvocableDeclare* ServiceInvocableDeclare(const TGUID& AGuid);
// The description of a declared service; internal error when it is not declared.
IPtr<IInfoServiceInvocable> DecrireServiceDeclare(const TGUID& AGuid, int32_t AAutorisationsSpeciales = 0);
template <class I>
IPtr<IInfoServiceInvocable> DecrireService(int32_t AAutorisationsSpeciales = 0)
{
  return DecrireServiceDeclare(I::IID, AAutorisationsSpeciales);
}
