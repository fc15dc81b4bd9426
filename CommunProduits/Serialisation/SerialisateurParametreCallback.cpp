#include "CommunProduits/Serialisation/SerialisateurParametreCallback.h"

#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/CallbackAvecAttente.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"

namespace
{

IPtr<IInterlocuteur> InterlocuteurDu(IFormatter* AFormateur)
{
  IPtr<IContexteSerialisation> LContexte = AFormateur->GetContexte();
  IPtr<IInterface> LInterlocuteur;
  if (!LContexte || !LContexte->TryGetInterfaceNommee("Interlocuteur", LInterlocuteur) || !LInterlocuteur)
    throw Exception(SerialisateurParametreCallback_RS_SansInterlocuteur.Texte());
  return Comme<IInterlocuteur>(LInterlocuteur);
}

// Callbacks go one way and are seen by the client kinds of bit 31 only.
constexpr int32_t OptionsProxyCallback = static_cast<int32_t>(0x80000000u);

}  // namespace

void TSerialisateurParametreCallback::SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation,
                                                       bool AContenuSeul)
{
  if (AContenuSeul)
    return;
  IPtr<IInterface>& LValeur = *static_cast<IPtr<IInterface>*>(AValeur);
  if (!LValeur) {
    AFormateur->EcrireCompte(0);
    return;
  }
  IPtr<IInterlocuteur> LInterlocuteur = InterlocuteurDu(AFormateur);
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(FInfo, OptionsProxyCallback, true, nullptr));
  IPtr<IConvertisseurInterfaceAsync> LConvertisseur = Convertisseur();
  LProxy->SetImplementation(LConvertisseur ? LConvertisseur->VersAsync(LValeur) : LValeur);
  IPtr<IAbonneReponseServiceInvocable> LAbonne(Creer<TAbonneReponseCallback>(LProxy));
  AFormateur->EcrireCompte(LInterlocuteur->GetGestionnaireReponses()->EnregistrerAbonne(LAbonne));
}

void TSerialisateurParametreCallback::DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation,
                                                         bool AContenuSeul)
{
  if (AContenuSeul)
    return;
  IPtr<IInterface>& LValeur = *static_cast<IPtr<IInterface>*>(AValeur);
  int32_t n = AFormateur->LireCompte();
  if (n == 0) {
    LValeur = nullptr;
    return;
  }
  IPtr<IInterlocuteur> LInterlocuteur = InterlocuteurDu(AFormateur);
  IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique = LInterlocuteur->GetFabriqueInvocateurs();
  if (!LFabrique)
    throw Exception(SerialisateurParametreCallback_RS_SansInterlocuteur.Texte());
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(FInfo, OptionsProxyCallback, true, nullptr));
  LProxy->SetInvocateur(LFabrique->CreerInvocateur(LInterlocuteur, LInterlocuteur->GetIdentifiantSourceCourant(), n,
                                                   FInfo->GetAutorisationsSpeciales() | AutorisationInvocationCallback));
  IPtr<IInterface> LInterface;
  LProxy->QueryInterface(FInfo->GetGuidService(), LInterface.Sortie());
  IPtr<IConvertisseurInterfaceAsync> LConvertisseur = Convertisseur();
  LValeur = LConvertisseur ? LConvertisseur->DepuisAsync(LInterface) : LInterface;
}

IPtr<IConvertisseurInterfaceAsync> TSerialisateurParametreCallback::Convertisseur()
{
  if (!FConvertisseurCree) {
    FConvertisseur = CreerConvertisseur();
    FConvertisseurCree = true;
  }
  return FConvertisseur;
}

void TSerialisateurParametreCallback::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreInterface::Serialiser(AFormateur, AFormat);
  AFormat->Serialiser(FInfo.get(), AFormateur);
}

void TSerialisateurParametreCallback::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreInterface::Deserialiser(AFormateur, AFormat);
  IPtr<IInfoServiceInvocable> LRecue(Creer<TInfoServiceInvocable>(0));
  AFormat->Deserialiser(LRecue.get(), AFormateur);
  // Our declaration of the callback interface holds the layout of its values.
  if (const TServiceInvocableDeclare* LDeclare = ServiceInvocableDeclare(LRecue->GetGuidService()))
    LRecue = FusionnerDescriptionRecue(LDeclare->Decrire(LRecue->GetAutorisationsSpeciales()), LRecue);
  FInfo = LRecue;
}

void TSerialisateurParametreCallback::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreInterface::SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireDebutSection("InfoService");
  if (IPtr<IFSPourTrace> LTrace = Interroger<IFSPourTrace>(IPtr<IInterface>(FInfo.get())))
    LTrace->SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireFinSection();
}

void TAbonneReponseCallback::SurReponse(int32_t AIndice, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AOctets,
                                        int32_t AAutorisations)
{
  IPtr<IProxyServiceInvocable> LProxy = FProxy;
  if (LProxy)
    LProxy->ExecuterAppel(AIndice, AContexte, AOctets, AAutorisations, nullptr);
}

void TAbonneReponseCallback::SurFin(bool AAvecErreur, const std::string& AMessage)
{
  IPtr<IProxyServiceInvocable> LProxy;
  LProxy.swap(FProxy);
  if (!LProxy)
    return;
  if (IPtr<ICallbackServiceAsynchrone> LAsynchrone = Interroger<ICallbackServiceAsynchrone>(LProxy->GetImplementation()))
    LAsynchrone->SurEchecAppel(AAvecErreur ? 1 : 0, AMessage);
}
