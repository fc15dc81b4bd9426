#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(const IPtr<IInfoServiceInvocable>& AInfoService, int32_t AOptions,
                                                                 bool AAsynchronePossible, TypeClasseFormatSerialisation AFormat)
    : TProxyServiceInvocable(true)
{
  FGuidService = AInfoService->GetGuidService();
  FOptions = AOptions;
  FAsynchronePossible = AAsynchronePossible;
  DefinirInfoService(AInfoService);
  FFormat = AFormat ? AFormat : FormatSerialisation<TFSTout>();
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() = default;

void TProxyGeneriqueServiceInvocable::DefinirInfoService(const IPtr<IInfoServiceInvocable>& AInfo)
{
  FInfo = AInfo;
  FDeclare = ServiceInvocableDeclare(AInfo->GetGuidService());
  FConcentrateur.reset(FDeclare ? FDeclare->CreerConcentrateur(this) : nullptr);
}

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& AIID, void** AObj)
{
  return TProxyServiceInvocable::ChercherInterface(AIID, AObj) ||
    DonnerInterfaceConcentrateur(FConcentrateur.get(), FGuidService, AIID, AObj);
}

bool TProxyGeneriqueServiceInvocable::PeutEtreAsynchrone() { return FInfo && FInfo->EstSansSortie(true); }

void TProxyGeneriqueServiceInvocable::TraiterAppel(int32_t AIndiceMethode, void* const* AArguments)
{
  IPtr<IProxyServiceInvocable> LGarde(this);
  TInfoMethodeServiceInvocable* LMethode = FInfo->GetMethode(AIndiceMethode);
  if (!FInvocateur)
    throw Exception(Format(ProxyGeneriqueServiceInvocable_RS_SansInvocateur_S, {FInfo->GetNomService()}));
  IPtr<IContexteSerialisation> LContexte = FInvocateur->GetContexteSerialisation();

  TBytes LParametres;
  {
    TBytesStream LFlux;
    TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LFlux, false);
    LEcrivain.SetContexte(LContexte);
    for (int32_t i = 0; i < LMethode->GetNombreParametres(); ++i) {
      TInfoParametreServiceInvocable& p = LMethode->GetParametre(i);
      if (ContientMode(p.Modes, mpEntrant))
        p.GetSerialisateur()->SerialiserValeur(AArguments[i], LEcrivain.CommeFormatter(), FFormat, false);
    }
    LParametres = LFlux.Bytes();
  }
  int32_t LAutorisations = FInfo->GetAutorisationsSpeciales() | LMethode->AutorisationsSpeciales;
  TBytes LReponse;
  FInvocateur->Invoquer(LReponse, FGuidService, AIndiceMethode, LParametres, LAutorisations, FAsynchronePossible);

  TBytesStream LFlux(std::move(LReponse));
  TBinaryFormatter LLecteur(&TEncoding::UTF8(), &LFlux, false);
  LLecteur.SetContexte(LContexte);
  for (int32_t i = LMethode->GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable& p = LMethode->GetParametre(i);
    if (ContientMode(p.Modes, mpSortant))
      p.GetSerialisateur()->DeserialiserValeur(AArguments[i], LLecteur.CommeFormatter(), FFormat, p.EstEntreeSortie());
  }
}

TBytes TProxyGeneriqueServiceInvocable::ExecuterAppel(int32_t AIndiceMethode, const IPtr<IContexteSerialisation>& AContexte,
                                                      const TBytes& AParametres, int32_t AAutorisations,
                                                      const IPtr<IJournalInvocationsServices>& AJournal)
{
  IPtr<IProxyServiceInvocable> LGarde(this);
  // The index comes from the peer: it chooses the layout the parameters are read with.
  if (!FInfo || AIndiceMethode < 3 || AIndiceMethode >= FInfo->GetNombreMethodes())
    throw Exception(Format(ConcentrateurDInterface_RS_MethodeInvalide_D, {AIndiceMethode}));
  IPtr<IInterface> LCible;
  if (FImplementation) {
    if (FGuidService == TGUID{})
      LCible = FImplementation;
    else
      FImplementation->QueryInterface(FGuidService, LCible.Sortie());
  }
  if (!LCible || !FDeclare)
    throw Exception(Format(ProxyGeneriqueServiceInvocable_RS_ImplementationAbsente_S, {FInfo->GetNomService()}));

  TInfoMethodeServiceInvocable* LMethode = FInfo->GetMethode(AIndiceMethode);
  if (AJournal)
    AJournal->JournaliserInvocation(FInfo->GetNomService(), LMethode->Nom);
  int32_t LAttendues = FInfo->GetAutorisationsSpeciales() | LMethode->AutorisationsSpeciales;
  if (((AAutorisations ^ LAttendues) & ~MasqueAutorisationsTransport) != 0)
    throw Exception(ProxyGeneriqueServiceInvocable_RS_AutorisationsAlterees.Texte());

  TBytesStream LFlux(AParametres);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  LFormateur.SetContexte(AContexte);
  TExecutionAppel LAppel(LMethode, LFormateur.CommeFormatter(), FFormat);
  FDeclare->Executer(LCible.get(), AIndiceMethode, LAppel);
  return LFlux.Bytes();
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
  AFormat->Serialiser(FInfo.get(), AFormateur);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
  IPtr<IInfoServiceInvocable> LRecue(Creer<TInfoServiceInvocable>(0));
  AFormat->Deserialiser(LRecue.get(), AFormateur);
  if (const TServiceInvocableDeclare* LDeclare = ServiceInvocableDeclare(LRecue->GetGuidService()))
    LRecue = FusionnerDescriptionRecue(LDeclare->Decrire(LRecue->GetAutorisationsSpeciales()), LRecue);
  DefinirInfoService(LRecue);
  FFormat = AFormat;
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TProxyServiceInvocable::SerialiserPourTrace(AFormateur, AFormat);
  if (IPtr<IFSPourTrace> LTrace = Interroger<IFSPourTrace>(IPtr<IInterface>(FInfo.get())))
    LTrace->SerialiserPourTrace(AFormateur, AFormat);
}

namespace
{

std::string NomClasse(ISerialisateurParametre* ASerialisateur)
{
  auto* LObjet = dynamic_cast<TObject*>(ASerialisateur);
  return LObjet ? LObjet->ClassName() : std::string();
}

}  // namespace

IPtr<IInfoServiceInvocable> FusionnerDescriptionRecue(const IPtr<IInfoServiceInvocable>& ALocale, const IPtr<IInfoServiceInvocable>& ARecue)
{
  auto Refuser = [&](const std::string& ADetail) {
    throw Exception(Format(ProxyGeneriqueServiceInvocable_RS_DescriptionDifferente_SS, {ALocale->GetNomService(), ADetail}));
  };
  if (ALocale->GetNombreMethodes() != ARecue->GetNombreMethodes())
    Refuser(Format("%d méthodes au lieu de %d", {ARecue->GetNombreMethodes(), ALocale->GetNombreMethodes()}));
  for (int32_t m = 3; m < ALocale->GetNombreMethodes(); ++m) {
    TInfoMethodeServiceInvocable* LLocale = ALocale->GetMethode(m);
    TInfoMethodeServiceInvocable* LRecue = ARecue->GetMethode(m);
    if (MajusculesInvariantes(LLocale->Nom) != MajusculesInvariantes(LRecue->Nom) ||
        LLocale->AvecValeurRetour != LRecue->AvecValeurRetour || LLocale->GetNombreParametres() != LRecue->GetNombreParametres())
      Refuser(Format("méthode %d (%s, reçue %s)", {m, LLocale->Nom, LRecue->Nom}));
    for (int32_t i = 0; i < LLocale->GetNombreParametres(); ++i) {
      TInfoParametreServiceInvocable& LParamLocal = LLocale->GetParametre(i);
      TInfoParametreServiceInvocable& LParamRecu = LRecue->GetParametre(i);
      if (MajusculesInvariantes(LParamLocal.Nom) != MajusculesInvariantes(LParamRecu.Nom) || LParamLocal.Modes != LParamRecu.Modes)
        Refuser(Format("paramètre %s de %s", {LParamLocal.Nom, LLocale->Nom}));
      IPtr<ISerialisateurParametre> LSerialisateurRecu = LParamRecu.GetSerialisateur();
      IPtr<ISerialisateurParametre> LSerialisateurLocal = LParamLocal.GetSerialisateur();
      // A serialiser of another class that lays the value out the same way changes how it
      // travels (a tick count sent as a delay): the peer's choice is kept, over our memory.
      if (LSerialisateurRecu && LSerialisateurLocal && NomClasse(LSerialisateurRecu.get()) != NomClasse(LSerialisateurLocal.get())) {
        if (!LSerialisateurRecu->EstCompatibleAvec(LSerialisateurLocal.get()))
          Refuser(Format("paramètre %s de %s", {LParamLocal.Nom, LLocale->Nom}));
        LSerialisateurRecu->LierTypeLocal(LSerialisateurLocal->GetTypeLocal());
        LParamLocal.SetSerialisateur(LSerialisateurRecu);
      }
    }
    LLocale->AutorisationsSpeciales = LRecue->AutorisationsSpeciales;
  }
  if (auto* LInfo = dynamic_cast<TInfoServiceInvocable*>(ALocale.get()))
    LInfo->AutorisationsSpeciales = ARecue->GetAutorisationsSpeciales();
  return ALocale;
}
