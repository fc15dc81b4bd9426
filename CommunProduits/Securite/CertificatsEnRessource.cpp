#include "CommunProduits/Securite/CertificatsEnRessource.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Securite/CertificatsEnRessourceEssais.h"
#include "Plateforme/Systeme/DossierRessources.h"

namespace
{
// The program's own password of its embedded certificates, obfuscated.
constexpr std::string_view CMotDePasseParDefautHexa = "3F78414C772A7E9C8D638826AB77D265AF35A63890ABC40344E4146E37B9F36C265F8FA100000000";
// Any text serves: the probe only checks a round trip.
constexpr std::string_view CMessageTest = "Essai du chiffrement par certificat";

std::mutex GVerrou;
TypeLecteurRessource GLecteur;
std::string GDossier;
bool GMotDePasseDefini = false;
TypeMotDePasseOffusque GMotDePasse;

// By thumbprint, in its hexadecimal form.
thread_local std::map<std::string, IPtr<ICertificat>> GCache;

bool LireRessource(std::string_view ANom, std::vector<uint8_t>& AOctets)
{
  TypeLecteurRessource LLecteur;
  {
    std::lock_guard L(GVerrou);
    LLecteur = GLecteur;
  }
  if (LLecteur)
    return LLecteur(ANom, AOctets);
  std::ifstream LFlux(DossierRessourcesCertificats() + "/" + std::string(ANom), std::ios::binary);
  if (!LFlux)
    return false;
  AOctets.assign(std::istreambuf_iterator<char>(LFlux), std::istreambuf_iterator<char>());
  return !LFlux.bad();
}
}  // namespace

void DefinirLecteurRessources(TypeLecteurRessource ALecteur)
{
  std::lock_guard L(GVerrou);
  GLecteur = std::move(ALecteur);
}

std::string DossierRessourcesCertificats()
{
  std::lock_guard L(GVerrou);
  return GDossier.empty() ? CheminRessource("Certificats") : GDossier;
}

void DefinirDossierRessourcesCertificats(const std::string& ADossier)
{
  std::lock_guard L(GVerrou);
  GDossier = ADossier;
}

TypeMotDePasseOffusque MotDePasseCertificatsEnRessourceParDefaut() { return TypeMotDePasseOffusque::CreateHexa(CMotDePasseParDefautHexa); }

TypeMotDePasseOffusque MotDePasseCertificatsEnRessource()
{
  {
    std::lock_guard L(GVerrou);
    if (GMotDePasseDefini)
      return GMotDePasse;
  }
  return MotDePasseCertificatsEnRessourceParDefaut();
}

void DefinirMotDePasseCertificatsEnRessource(const TypeMotDePasseOffusque& AMotDePasse)
{
  std::lock_guard L(GVerrou);
  GMotDePasse = AMotDePasse;
  GMotDePasseDefini = true;
}

std::string NomRessourceCertificat(const std::vector<uint8_t>& AEmpreinte)
{
  std::string LRes = "C";
  LRes += TableauOctetsEnHexa(AEmpreinte, true);
  return LRes;
}

IPtr<ICertificat> ChargerCertificatPriveEnRessource(const std::vector<uint8_t>& AEmpreinte,
                                                    TypeOptionStockageClesPriveesPfx AOptionStockage, bool ACleExportable)
{
  bool LCachable = AOptionStockage == oscProcessus && !ACleExportable;
  if (LCachable) {
    auto LTrouve = GCache.find(TableauOctetsEnHexa(AEmpreinte, false));
    if (LTrouve != GCache.end())
      return LTrouve->second;
  }
  std::string LNom = NomRessourceCertificat(AEmpreinte);
  std::vector<uint8_t> LOctets;
  if (!LireRessource(LNom, LOctets))
    throw Exception(CertificatsEnRessource_RS_RessourceIntrouvable_S, {LNom});
  IPtr<ICertificat> LRes =
    OuvrirPfx(LOctets, MotDePasseCertificatsEnRessource(), AOptionStockage, ACleExportable)->ChercherParEmpreinte(AEmpreinte);
  if (LRes && LCachable)
    GCache[TableauOctetsEnHexa(AEmpreinte, false)] = LRes;
  return LRes;
}

void ViderCacheCertificatsEnRessource() { GCache.clear(); }

void TestChiffreurCertificatAuDemarrage(const std::vector<uint8_t>& AEmpreinte)
{
  IPtr<ICertificat> LCertificat = ChargerCertificatPriveEnRessource(AEmpreinte, oscProcessus, false);
  if (!LCertificat)
    throw Exception(CertificatsEnRessource_RS_RessourceIntrouvable_S, {NomRessourceCertificat(AEmpreinte)});
  IPtr<IChiffreur> LChiffreur = CreerChiffreurCertificatOaep(LCertificat);
  std::vector<uint8_t> LMessage(CMessageTest.begin(), CMessageTest.end());
  try {
    LChiffreur->VerifierChiffrementDe(LMessage, LChiffreur->Chiffrer(LMessage));
  } catch (const Exception&) {
    AffecterModeClesCertificats(2);
    ViderCacheCertificatsEnRessource();
  }
}
