#pragma once
// Certificate stores. A store of the machine or of the user ("MY", "CA", "ROOT" ...) is a folder
// of PEM files, one per certificate, named after its SHA-1 thumbprint; a file holds the
// certificate (with its friendly name) and, for a certificate with a private key, the key, and
// is then readable by its owner alone. The "ROOT" store also holds, read-only, every
// certificate of the system's CA bundle. An imported PKCS#12 file gives a store in memory.
//
//   IPtr<IMagasinCertificats> LMy = OuvrirMagasinCertificats("MY", true);
//   IPtr<ICertificat> LCertificat = LMy->ChercherParEmpreinte(LEmpreinte);   // nil when absent
//   IPtr<IMagasinCertificats> LPfx = OuvrirPfx(LOctets, LMotDePasse, oscProcessus, false);
//   for (const IPtr<ICertificat>& C : LPfx->Certificats()) LMy->Ajouter(C, "");

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Securite/Certificats.h"
#include "CommunProduits/Chiffrement/Offuscation.h"

VN_RESOURCESTRING(MagasinsCertificats_RS_OuvertureMagasinNomme_SXS,
                  "Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s");
VN_RESOURCESTRING(MagasinsCertificats_RS_OuvertureMagasin_XS, "Impossible d'ouvrir le magasin de certificats [0x%0:.8x] : %1:s");
VN_RESOURCESTRING(MagasinsCertificats_RS_EchecAjout_XS,
                  "Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");
VN_RESOURCESTRING(MagasinsCertificats_RS_EchecSuppression_XS,
                  "Échec de la suppression d'un certificat d'un magasin de certificats [0x%0:.8x] : %1:s");
VN_RESOURCESTRING(MagasinsCertificats_RS_MagasinLectureSeule, "Ce magasin de certificats ne peut pas être modifié.");

inline constexpr const char* CMagasinPersonnel = "MY";
inline constexpr const char* CMagasinRacines = "ROOT";
inline constexpr const char* CMagasinIntermediaires = "CA";

struct IMagasinCertificats : IInterface
{
  VN_IID(IMagasinCertificats, "{EFB255D9-8E5D-4655-94E5-687C46936CA1}");
  // The store's folder; empty for a store in memory.
  virtual std::string Dossier() = 0;
  virtual std::vector<IPtr<ICertificat>> Certificats() = 0;
  // Replaces a certificate of the same thumbprint; the result is the stored copy. The rights
  // text is accepted for the callers' sake: a stored private key is always readable by the
  // store's owner alone.
  virtual IPtr<ICertificat> Ajouter(const IPtr<ICertificat>& ACertificat, std::string_view ASddl) = 0;
  // The certificate object is empty afterwards.
  virtual void Retirer(const IPtr<ICertificat>& ACertificat) = 0;
  // 16, 20 or 32 bytes (MD5, SHA-1, SHA-256); another length raises ExceptionTailleHachage.
  virtual IPtr<ICertificat> ChercherParEmpreinte(const std::vector<uint8_t>& AEmpreinte) = 0;
  // The first certificate whose subject (X.500 form) holds the text, case ignored.
  virtual IPtr<ICertificat> ChercherParSujet(std::string_view ATexte) = 0;
  // The issuer text in either order of its parts; the serial least significant byte first.
  virtual IPtr<ICertificat> ChercherParEmetteurEtNumeroSerie(std::string_view AEmetteur, const std::vector<uint8_t>& ANumeroSerie) = 0;
};

// Where imported private keys live. Keys are held by their certificate in memory and written
// only with the certificate into a folder store.
VN_ENUMERATION(TypeOptionStockageClesPriveesPfx, oscOrdinateur, oscUtilisateur, oscProcessus);

// The folders holding the machine's and the user's stores: the machine's data folder and the
// user's configuration folder (tests give others: MagasinsCertificatsEssais.h).
std::string DossierMagasinsCertificats(bool AOrdinateur);
// The system's CA bundle that the "ROOT" stores show; empty for none.
std::string FichierRacinesSysteme();

// Creates the store's folder when missing; failure raises
// MagasinsCertificats_RS_OuvertureMagasinNomme_SXS.
IPtr<IMagasinCertificats> OuvrirMagasinCertificats(std::string_view ANom, bool AOrdinateur);
// A store in memory over the certificates of a PKCS#12 file; the certificate of the key comes
// first. A wrong password or damaged bytes raise MagasinsCertificats_RS_OuvertureMagasin_XS.
IPtr<IMagasinCertificats> OuvrirPfx(const std::vector<uint8_t>& AOctets, const TypeMotDePasseOffusque& AMotDePasse,
                                    TypeOptionStockageClesPriveesPfx AOptionStockage, bool ACleExportable);
// A store in memory over the given certificates (chains received from a peer, tests).
IPtr<IMagasinCertificats> CreerMagasinMemoire(const std::vector<IPtr<ICertificat>>& ACertificats);

// The trust of this machine for OpenSSL's chain checks, owned by the caller: every certificate
// of the "ROOT" stores of the machine and of the user (the system's CA bundle included) and,
// with AAvecIntermediaires, those of the machine's "CA" store, which only help building chains.
X509_STORE* CreerMagasinConfianceX509(bool AAvecIntermediaires);
// The roots added to the "ROOT" store of the machine, without the system's bundle: the
// authorities a server of this machine names when it asks a client for a certificate.
std::vector<IPtr<ICertificat>> RacinesAjoutees(bool AOrdinateur);

struct THlpCertificat
{
  // Nil for an empty thumbprint (no store is opened); else the machine's "MY" store.
  static IPtr<ICertificat> CertificatParEmpreinte(const std::vector<uint8_t>& AEmpreinte);
  static std::vector<uint8_t> EmpreinteDeCertificat(const IPtr<ICertificat>& ACertificat, TypeHandleAlgorithme AAlgoHachage);
  static std::string ObjetDeCertificat(const IPtr<ICertificat>& ACertificat);
};

// The certificate dialogs are screens of the toolkit; the store logic they stand on is here and
// the screens register themselves behind this interface.
struct IDialoguesCertificats : IInterface
{
  VN_IID(IDialoguesCertificats, "{6F1D2C3B-8E47-4B52-9C1A-2E5F7A0B93D4}");
  // Lets the user choose a file (PEM, DER or PKCS#12 with its password) and imports it.
  virtual void AssistantImportCertificat(void* AParent, std::string_view ATitre, const IPtr<IMagasinCertificats>& ADestination,
                                         bool AOrdinateur) = 0;
  virtual void AfficherCertificat(const IPtr<ICertificat>& ACertificat, void* AParent) = 0;
  virtual IPtr<ICertificat> SelectionnerCertificatDansMagasin(const IPtr<IMagasinCertificats>& AMagasin, void* AParent) = 0;
};

VN_RESOURCESTRING(MagasinsCertificats_RS_CleNonDechiffree,
                  "La clé privée du fichier est protégée par un mot de passe qui ne permet pas de la déchiffrer : rien n'a été importé.");

// What the import wizard does with the file the user chose: PEM or DER certificates (a private
// key under a passphrase deciphered with the password, or nothing imported), or a PKCS#12 file
// opened with the password; every certificate goes to the destination. Returns the
// certificates imported.
std::vector<IPtr<ICertificat>> ImporterFichierCertificats(const std::vector<uint8_t>& AOctets, const TypeMotDePasseOffusque& AMotDePasse,
                                                          const IPtr<IMagasinCertificats>& ADestination);
