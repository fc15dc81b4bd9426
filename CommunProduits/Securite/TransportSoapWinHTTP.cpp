#include "CommunProduits/Securite/TransportSoapWinHTTP.h"

#include "CommunProduits/Fondation/Encodage.h"
#include "Plateforme/Xml/Xml.h"

namespace
{
std::vector<uint8_t> LireFlux(TStream& AFlux)
{
  AFlux.SetPosition(0);
  std::vector<uint8_t> LOctets(static_cast<size_t>(AFlux.GetSize()));
  if (!LOctets.empty())
    AFlux.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  return LOctets;
}

bool ContientXml(std::string ATypeContenu)
{
  for (char& c : ATypeContenu)
    c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return ATypeContenu.find("xml") != std::string::npos;
}
}  // namespace

TTransportSoapWinHTTP::TTransportSoapWinHTTP(const std::string& AUrl, IPtr<TSessionClientsHttp> ASession, IPtr<IAttente> AAttente,
                                             std::string AEntetesSupplementaires, IPtr<ICertificat> ACertificat, bool ADesactiverCookies,
                                             IPtr<IFiltreEchangeSoap> AFiltre, const TypeTimeOutsSoap& ATimeOuts)
    : FSession(std::move(ASession)),
      FAttente(std::move(AAttente)),
      FEntetesSupplementaires(std::move(AEntetesSupplementaires)),
      FCertificat(std::move(ACertificat)),
      FDesactiverCookies(ADesactiverCookies),
      FFiltre(std::move(AFiltre)),
      FTimeOuts(ATimeOuts)
{
  FUrl.SetUrlComplete(AUrl);
}

std::string TTransportSoapWinHTTP::Entetes() const
{
  std::string LTypeContenu = Soap12() ? std::string(CTypeContenuSoap12) + ";action=\"" + FSoapAction + "\"" : CTypeContenuSoap11;
  std::string LEntetes = "Content-Type: " + LTypeContenu;
  if (!Soap12()) {
    if (FSoapAction.empty())
      LEntetes += "\r\nSOAPAction:";
    else if (FSoapAction == "\"\"")
      LEntetes += "\r\nSOAPAction: \"\"";
    else
      LEntetes += "\r\nSOAPAction: \"" + FSoapAction + "\"";
  }
  return LEntetes + "\r\n" + FEntetesSupplementaires;
}

bool TTransportSoapWinHTTP::EstFauteSoap(const std::vector<uint8_t>& ACorps, const std::string& ATypeContenu) const
{
  if (!ContientXml(ATypeContenu) || ACorps.empty())
    return false;
  TResultatLecture<TDocumentXml> LDocument = EssayerLireXml(ACorps.data(), ACorps.size());
  if (!LDocument)
    return false;
  return SelectionnerPremierXPath(reinterpret_cast<xmlNode*>(LDocument.Valeur().Get()), "//soap:Fault",
                                  {{"soap", Soap12() ? CEspaceNomsEnveloppeSoap12 : CEspaceNomsEnveloppeSoap11}}) != nullptr;
}

std::vector<uint8_t> TTransportSoapWinHTTP::Echanger(const std::vector<uint8_t>& ARequete)
{
  std::vector<uint8_t> LRequete = FFiltre ? FFiltre->FiltrerRequete(ARequete) : ARequete;
  std::string LEntetes = Entetes();
  IPtr<TClientHttp> LClient(Creer<TClientHttp>(FSession, FUrl.NomServeur, FUrl.PortTcp));
  IPtr<TRequeteHttp> LRequeteHttp(
    Creer<TRequeteHttp>(LClient, FAttente, "POST", FUrl.ParamUrl + FUrl.ExtraInfo, FUrl.Https, false, "HTTP/1.1"));
  LRequeteHttp->AffecterTimeOuts(FTimeOuts.Resolution, FTimeOuts.Connexion, FTimeOuts.Envoi, FTimeOuts.Reception);
  if (FDesactiverCookies)
    LRequeteHttp->DesactiverCookies();
  if (FCertificat)
    LRequeteHttp->AjouterCertificatClient(FCertificat);
  LRequeteHttp->Executer(LRequete, LEntetes, true, 0, nullptr);
  std::string LStatut = LRequeteHttp->StatutReponse();
  std::vector<uint8_t> LReponse = LRequeteHttp->Reponse();
  if (LStatut != "200" && !EstFauteSoap(LReponse, LRequeteHttp->TypeMimeReponse())) {
    int32_t LCode = 0;
    try {
      LCode = std::stoi(LStatut);
    } catch (const std::exception&) {}
    // Servers write their error pages in the Windows code page of their country.
    throw EExceptionSoapWinhttp(TEncoding::GetEncoding(1252)->GetString(LReponse), LCode);
  }
  if (!LReponse.empty() && FFiltre)
    LReponse = FFiltre->FiltrerReponse(LReponse);
  return LReponse;
}

void TTransportSoapWinHTTP::Executer(const std::string& ADonnees, TStream& AReponse)
{
  std::vector<uint8_t> LReponse = Echanger(std::vector<uint8_t>(ADonnees.begin(), ADonnees.end()));
  if (!LReponse.empty())
    AReponse.WriteBuffer(LReponse.data(), static_cast<int64_t>(LReponse.size()));
}

void TTransportSoapWinHTTP::AvantExecution(const std::string& AActionSoap)
{
  FSoapAction = FFiltre ? FFiltre->FiltrerAction(AActionSoap) : AActionSoap;
}

void TTransportSoapWinHTTP::Executer(TStream& ARequete, TStream& AReponse)
{
  std::vector<uint8_t> LReponse = Echanger(LireFlux(ARequete));
  AReponse.SetSize(0);
  AReponse.SetPosition(0);
  if (!LReponse.empty())
    AReponse.WriteBuffer(LReponse.data(), static_cast<int64_t>(LReponse.size()));
  AReponse.SetPosition(0);
}

TObjetPossede<TBytesStream> TTransportSoapWinHTTP::Executer(TStream& ARequete)
{
  return CreerPossede<TBytesStream>(Echanger(LireFlux(ARequete)));
}
