#pragma once
// The texts of the console login on a managed server, and the check of the server's answer
// that every login path shares: the answer is the server's proof that it knows the key of the
// exchange (the automatic-exchange key, or the key the user's credentials give), and it carries
// the secret that keys the session's channel.
//
//   TypeReponseAuthentificationASUtilisateur LReponse;
//   if (!LireReponseAuthentificationChiffree(*LChiffreur, LOctets, LReponse))
//     throw Exception(GestionServeurAdministre_RS_ServeurCompromis.Texte());

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Chiffrement/Chiffreurs.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Parametres/Type_AuthentificationAS.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(GestionServeurAdministre_RS_ServeurCompromis,
                  "Ce serveur n'est pas authentique, veuillez contacter votre administrateur.");
VN_RESOURCESTRING(GestionServeurAdministre_RS_DemandeAuthentificationRejetee,
                  "Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez réessayer plus tard.");
VN_RESOURCESTRING(GestionServeurAdministre_RS_TitreNouvelUser, "Création d'un superadministrateur");
VN_RESOURCESTRING(GestionServeurAdministre_RS_Explication,
                  "La mise en service de la base nécessite la création d'au moins un superadministrateur qui aura tous les droits "
                  "sur la base et ses données.\r\nMerci de renseigner tous les champs ci-dessous afin de créer le premier "
                  "superadministrateur.");
VN_RESOURCESTRING(GestionServeurAdministre_RS_DeverrouillageSpecialHebergement, "Voulez-vous déverrouiller l'interface utilisateur ?");
VN_RESOURCESTRING(GestionServeurAdministre_RS_TitreSpecialHebergement, "SPECIAL HEBERGEMENT !!!");

// How many wrong credentials one unlock accepts.
inline constexpr int NombreEssaisAuthentification = 3;

// Deciphers and reads the answer; false for anything that does not decipher or read (never raises).
[[nodiscard]] bool LireReponseAuthentificationChiffree(IChiffreur& AChiffreur, const std::vector<uint8_t>& AReponse,
                                                       TypeReponseAuthentificationASUtilisateur& ALue);

// The cipher that the credentials give, as the servers derive it: the password digested with
// the server's salt (normalised when the server compares passwords loosely), then the text
// "$login-digest$" with the login normalised as the server compares logins.
IPtr<IChiffreur> CreerChiffreurIdentifiants(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse,
                                            const TypeReponseIdentificationASUtilisateur& AIdentification);

// The session identifier that a login's token carries (16 bytes); the empty GUID otherwise.
TGUID IdSessionDuJeton(const TypeJetonLogin& AJeton);
