<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>KeelWar</name>
        <message>
            <source>%1 are you ready?</source>
            <translation>%1, à vous de jouer !</translation>
        </message>
        <message>
            <source>%1 is back. The game goes on.</source>
            <translation>%1 est de retour. La partie continue.</translation>
        </message>
        <message>
            <source>%1 left the game.</source>
            <translation>%1 a quitté la partie.</translation>
        </message>
        <message>
            <source>%1 place your ships.</source>
            <translation>%1, placez vos navires.</translation>
        </message>
        <message>
            <source>%1 saved the game and left.</source>
            <translation>%1 a enregistré la partie et l'a quittée.</translation>
        </message>
        <message>
            <source>%1 select the end point for your %2.</source>
            <translation>%1, choisissez l'autre extrémité de votre %2.</translation>
        </message>
        <message>
            <source>%1 you are the winner!</source>
            <translation>%1, vous avez gagné !</translation>
        </message>
        <message>
            <source>%1 you have been defeated!</source>
            <translation>%1, vous avez perdu !</translation>
        </message>
        <message>
            <source>%1 you must select a ship first!</source>
            <translation>%1, choisissez d'abord un navire !</translation>
        </message>
        <message>
            <source>%1 you sunk %2s %3!</source>
            <translation>%1, vous avez coulé le %3 de %2 !</translation>
        </message>
        <message>
            <source>%1s %2</source>
            <translation>%2 de %1</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Connecter</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Give Up</source>
            <translation>&amp;Abandonner</translation>
        </message>
        <message>
            <source>&amp;Join a Friends Game</source>
            <translation>&amp;Rejoindre un ami</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>&amp;Load Game</source>
            <translation>&amp;Charger une partie</translation>
        </message>
        <message>
            <source>&amp;Music</source>
            <translation>&amp;Musique</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Nouvelle partie</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Save Game</source>
            <translation>&amp;Enregistrer la partie</translation>
        </message>
        <message>
            <source>&amp;Send</source>
            <translation>&amp;Envoyer</translation>
        </message>
        <message>
            <source>&amp;Top Scores</source>
            <translation>&amp;Meilleurs scores</translation>
        </message>
        <message>
            <source>&amp;Try Now</source>
            <translation>&amp;Réessayer</translation>
        </message>
        <message>
            <source>A program that is not in this game tried to connect and was refused.</source>
            <translation>Un programme étranger à cette partie a tenté de se connecter et a été refusé.</translation>
        </message>
        <message>
            <source>Address already in use</source>
            <translation>Adresse déjà utilisée</translation>
        </message>
        <message>
            <source>Aircraft Carrier</source>
            <translation>Porte-avions</translation>
        </message>
        <message>
            <source>All your ships are placed.  Press Done Placing.</source>
            <translation>Tous vos navires sont placés. Cliquez sur Terminé.</translation>
        </message>
        <message>
            <source>An invalid message from the opponent was ignored.</source>
            <translation>Un message invalide de l'adversaire a été ignoré.</translation>
        </message>
        <message>
            <source>Are you sure.  This will end your current game?</source>
            <translation>La partie en cours sera terminée. Voulez-vous continuer ?</translation>
        </message>
        <message>
            <source>As the Desktop</source>
            <translation>Langue du système</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Canceled.</source>
            <translation>Annulé.</translation>
        </message>
        <message>
            <source>Cannot assign requested address</source>
            <translation>Adresse non attribuable</translation>
        </message>
        <message>
            <source>Cannot connect.  Invalid IP, or opponent is not available.</source>
            <translation>Connexion impossible. Adresse IP invalide ou adversaire indisponible.</translation>
        </message>
        <message>
            <source>Cannot find %1.</source>
            <translation>%1 introuvable.</translation>
        </message>
        <message>
            <source>Cannot load the picture "%1".</source>
            <translation>Impossible de charger l'image "%1".</translation>
        </message>
        <message>
            <source>Cannot wait for your opponent to connect.</source>
            <translation>Impossible d'attendre la connexion de votre adversaire.</translation>
        </message>
        <message>
            <source>Cannot write the score file "%1" (%2). The win is kept only until Keel War closes.</source>
            <translation>Impossible d'écrire le fichier des scores "%1" (%2). La victoire n'est gardée que jusqu'à la fermeture de Keel War.</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Transporteur</translation>
        </message>
        <message>
            <source>Chat</source>
            <translation>Discuter</translation>
        </message>
        <message>
            <source>Chat log</source>
            <translation>Historique du chat</translation>
        </message>
        <message>
            <source>Click on File or press F8 to start new game.</source>
            <translation>Cliquez sur Fichier ou appuyez sur F8 pour commencer une partie.</translation>
        </message>
        <message>
            <source>Click on the menu to place your ship(s).  Select Done when finished.</source>
            <translation>Cliquez sur le menu pour placer vos navires, puis sur Terminé une fois fini.</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Félicitations</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Connexion en cours...</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot connect!</source>
            <translation>Problème de connexion : connexion impossible !</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot wait for opponent!</source>
            <translation>Problème de connexion : impossible d'attendre l'adversaire !</translation>
        </message>
        <message>
            <source>Connection Problem : Disconnected!</source>
            <translation>Problème de connexion : déconnecté !</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for %1 to come back.</source>
            <translation>Connexion perdue. Le jeu attend que %1 revienne.</translation>
        </message>
        <message>
            <source>Connection problem detected.  You are no longer connected.</source>
            <translation>Problème de connexion détecté. La connexion est interrompue.</translation>
        </message>
        <message>
            <source>Connection refused</source>
            <translation>Connexion refusée</translation>
        </message>
        <message>
            <source>Connection reset by peer</source>
            <translation>Connexion réinitialisée</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Délai de connexion dépassé</translation>
        </message>
        <message>
            <source>Destroyer</source>
            <translation>Contre-torpilleur</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Déconnecté</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disque plein</translation>
        </message>
        <message>
            <source>Done Placing</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>End Turn</source>
            <translation>Fin du tour</translation>
        </message>
        <message>
            <source>Enter PlayerName:</source>
            <translation>Nom du joueur :</translation>
        </message>
        <message>
            <source>Enter friends IP to join.</source>
            <translation>Entrez l'adresse IP de votre ami.</translation>
        </message>
        <message>
            <source>Enter friends IP to join:</source>
            <translation>Adresse IP de votre ami :</translation>
        </message>
        <message>
            <source>Enter message below to post message.</source>
            <translation>Tapez votre message ci-dessous pour l'envoyer.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>File access denied</source>
            <translation>Accès au fichier refusé</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Fichier introuvable</translation>
        </message>
        <message>
            <source>File saved as: </source>
            <translation>Fichier enregistré sous : </translation>
        </message>
        <message>
            <source>FilePos at end of read: </source>
            <translation>Position dans le fichier en fin de lecture : </translation>
        </message>
        <message>
            <source>FilePos at open: </source>
            <translation>Position dans le fichier à l'ouverture : </translation>
        </message>
        <message>
            <source>For your opponent to connect he or she must have your IP number.  </source>
            <translation>Pour se connecter, votre adversaire doit connaître votre adresse IP. </translation>
        </message>
        <message>
            <source>Friend's IP :</source>
            <translation>IP de l'ami :</translation>
        </message>
        <message>
            <source>Friend's IP address</source>
            <translation>Adresse IP de l'ami</translation>
        </message>
        <message>
            <source>Game Loaded.</source>
            <translation>Partie chargée.</translation>
        </message>
        <message>
            <source>Game Saved.</source>
            <translation>Partie enregistrée.</translation>
        </message>
        <message>
            <source>Game Type</source>
            <translation>Type de partie</translation>
        </message>
        <message>
            <source>Games on your network:</source>
            <translation>Parties sur votre réseau :</translation>
        </message>
        <message>
            <source>Give this to your friend so they can join your game!</source>
            <translation>Communiquez cette adresse à votre ami pour qu'il puisse rejoindre votre partie !</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>High Scores..LOSER!</source>
            <translation>Records..BOULET !</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Meilleurs scores</translation>
        </message>
        <message>
            <source>Hit!</source>
            <translation>Touché !</translation>
        </message>
        <message>
            <source>Host not found</source>
            <translation>Hôte introuvable</translation>
        </message>
        <message>
            <source>I/O error %1</source>
            <translation>Erreur d'E/S %1</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Internet Game</source>
            <translation>Partie Internet</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Nom de fichier invalide</translation>
        </message>
        <message>
            <source>Invalid numeric input</source>
            <translation>Saisie numérique invalide</translation>
        </message>
        <message>
            <source>Join Again</source>
            <translation>Rejoindre à nouveau</translation>
        </message>
        <message>
            <source>Keel War speaks the language chosen from its next start.</source>
            <translation>Keel War utilisera la langue choisie dès son prochain démarrage.</translation>
        </message>
        <message>
            <source>KeelWar</source>
            <translation>KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Files</source>
            <translation>Fichiers KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Games</source>
            <translation>Parties KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Internet Games</source>
            <translation>Parties Internet KeelWar</translation>
        </message>
        <message>
            <source>Keelwar</source>
            <translation>Keelwar</translation>
        </message>
        <message>
            <source>Keelwar - New Game</source>
            <translation>Keelwar - Nouveau jeu</translation>
        </message>
        <message>
            <source>Keelwar cannot wait for your opponent to connect.</source>
            <translation>Keelwar ne peut pas attendre la connexion de votre adversaire.</translation>
        </message>
        <message>
            <source>Keelwar is now waiting for your opponent to connect.   </source>
            <translation>Keelwar attend maintenant la connexion de votre adversaire. </translation>
        </message>
        <message>
            <source>Let us Play</source>
            <translation>Que la bataille commence !</translation>
        </message>
        <message>
            <source>Lines typed while the connection was down were not sent.</source>
            <translation>Les lignes tapées pendant la coupure n'ont pas été envoyées.</translation>
        </message>
        <message>
            <source>Listening...</source>
            <translation>En écoute...</translation>
        </message>
        <message>
            <source>Local network search is not available.</source>
            <translation>Recherche sur le réseau local indisponible.</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Message too long</source>
            <translation>Message trop long</translation>
        </message>
        <message>
            <source>Missed.</source>
            <translation>À l'eau.</translation>
        </message>
        <message>
            <source>Multi Player</source>
            <translation>Multijoueur</translation>
        </message>
        <message>
            <source>Multi Player Game</source>
            <translation>Partie multijoueur</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>No buffer space available</source>
            <translation>Aucun espace tampon disponible</translation>
        </message>
        <message>
            <source>No route to host</source>
            <translation>Aucune route vers l'hôte</translation>
        </message>
        <message>
            <source>Notice</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>En ligne</translation>
        </message>
        <message>
            <source>Open Ship Data</source>
            <translation>Ouvrir une partie</translation>
        </message>
        <message>
            <source>Operation not supported</source>
            <translation>Opération non prise en charge</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permission refusée</translation>
        </message>
        <message>
            <source>Place Ships</source>
            <translation>Placer les navires</translation>
        </message>
        <message>
            <source>Place for me</source>
            <translation>Placer pour moi</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jouer</translation>
        </message>
        <message>
            <source>Player 1's board</source>
            <translation>Grille du joueur 1</translation>
        </message>
        <message>
            <source>Player 2's board</source>
            <translation>Grille du joueur 2</translation>
        </message>
        <message>
            <source>Please enter player ones name: </source>
            <translation>Entrez le nom du joueur 1 : </translation>
        </message>
        <message>
            <source>Please enter player twos name: </source>
            <translation>Entrez le nom du joueur 2 : </translation>
        </message>
        <message>
            <source>Please enter your name: </source>
            <translation>Entrez votre nom : </translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
        <message>
            <source>Press Play to start the game.</source>
            <translation>Cliquez sur Jouer pour commencer la partie.</translation>
        </message>
        <message>
            <source>Read beyond end of file</source>
            <translation>Lecture au-delà de la fin du fichier</translation>
        </message>
        <message>
            <source>Ready.</source>
            <translation>Prêt.</translation>
        </message>
        <message>
            <source>Save Ship Data As</source>
            <translation>Enregistrer la partie sous</translation>
        </message>
        <message>
            <source>Saving Game...</source>
            <translation>Enregistrement de la partie...</translation>
        </message>
        <message>
            <source>Sharper &amp;Battle Bob</source>
            <translation>&amp;Battle Bob plus malin</translation>
        </message>
        <message>
            <source>Single Player</source>
            <translation>Un joueur</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Partie à un joueur</translation>
        </message>
        <message>
            <source>Single Player Game against the sharper Battle Bob</source>
            <translation>Partie à un joueur contre un Battle Bob plus malin</translation>
        </message>
        <message>
            <source>Software caused connection abort</source>
            <translation>Connexion abandonnée</translation>
        </message>
        <message>
            <source>Sound &amp;Effects</source>
            <translation>&amp;Effets sonores</translation>
        </message>
        <message>
            <source>Start New Game</source>
            <translation>Nouvelle partie</translation>
        </message>
        <message>
            <source>Start a &amp;New Game</source>
            <translation>Créer une &amp;partie</translation>
        </message>
        <message>
            <source>Submarine</source>
            <translation>Sous-marin</translation>
        </message>
        <message>
            <source>The connection dropped. The game waits up to 10 minutes for %1 to come back.</source>
            <translation>La connexion a été coupée. Le jeu attend jusqu'à 10 minutes que %1 revienne.</translation>
        </message>
        <message>
            <source>The other program answered a shot falsely. The game is over.</source>
            <translation>L'autre programme a donné une fausse réponse à un tir. La partie est terminée.</translation>
        </message>
        <message>
            <source>The other program did not say that its ship was sunk. The game is over.</source>
            <translation>L'autre programme n'a pas signalé que son navire était coulé. La partie est terminée.</translation>
        </message>
        <message>
            <source>The other program is in another game, so it was refused.</source>
            <translation>L'autre programme est dans une autre partie, il a donc été refusé.</translation>
        </message>
        <message>
            <source>The other program left before its fleet could be checked. The game is over.</source>
            <translation>L'autre programme est parti avant que sa flotte ait pu être vérifiée. La partie est terminée.</translation>
        </message>
        <message>
            <source>The other program placed a fleet that breaks the rules. The game is over.</source>
            <translation>L'autre programme a placé une flotte contraire aux règles. La partie est terminée.</translation>
        </message>
        <message>
            <source>The other program sent a message that no fair game has. The game is over.</source>
            <translation>L'autre programme a envoyé un message impossible dans une partie loyale. La partie est terminée.</translation>
        </message>
        <message>
            <source>The other program's answer does not match the fleet it placed. The game is over.</source>
            <translation>La réponse de l'autre programme ne correspond pas à la flotte qu'il a placée. La partie est terminée.</translation>
        </message>
        <message>
            <source>The other program's record of this game differs from this one. The game is over.</source>
            <translation>L'autre programme n'a pas le même historique de cette partie. La partie est terminée.</translation>
        </message>
        <message>
            <source>The settings file cannot be written, so Keel War keeps its language.</source>
            <translation>Le fichier de réglages ne peut pas être écrit : Keel War garde donc sa langue.</translation>
        </message>
        <message>
            <source>This file holds %1's side of the game: %2 is the host, %3 the joiner.</source>
            <translation>Ce fichier contient le côté de %1 : %2 est l'hôte, %3 l'invité.</translation>
        </message>
        <message>
            <source>This file is not a Keel War saved game.</source>
            <translation>Ce fichier n'est pas une partie enregistrée de Keel War.</translation>
        </message>
        <message>
            <source>This file is not an internet game that can go on.</source>
            <translation>Ce fichier n'est pas une partie Internet qui peut être reprise.</translation>
        </message>
        <message>
            <source>This game is private. Your friend's window shows the same code: %1</source>
            <translation>Cette partie est privée. La fenêtre de votre ami affiche le même code : %1</translation>
        </message>
        <message>
            <source>To connect to a friends game you must enter their IP address.             To get their IP address you will have to contact them.</source>
            <translation>Pour rejoindre la partie d'un ami, vous devez saisir son adresse IP. Pour la connaître, contactez-le.</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>À :</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <translation>Trop de fichiers ouverts</translation>
        </message>
        <message>
            <source>View High Scores</source>
            <translation>Voir les scores</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>En attente</translation>
        </message>
        <message>
            <source>Waiting for %1 to finish placing</source>
            <translation>Attendez que %1 ait fini de placer ses navires</translation>
        </message>
        <message>
            <source>Waiting for %1 to fire.</source>
            <translation>C'est à %1 de tirer.</translation>
        </message>
        <message>
            <source>Waiting for %1 to load this game too.</source>
            <translation>Attendez que %1 charge aussi cette partie.</translation>
        </message>
        <message>
            <source>You have already shot there!</source>
            <translation>Vous avez déjà tiré ici !</translation>
        </message>
        <message>
            <source>You must place ALL your ships.</source>
            <translation>Vous devez placer TOUS vos navires.</translation>
        </message>
        <message>
            <source>Your IP :</source>
            <translation>Votre IP :</translation>
        </message>
        <message>
            <source>Your message</source>
            <translation>Votre message</translation>
        </message>
        <message>
            <source>Your router did not open ports %1 and %2. Forward TCP ports %1 and %2 to this computer by hand.</source>
            <translation>Votre routeur n'a pas ouvert les ports %1 et %2. Redirigez vous-même les ports TCP %1 et %2 vers cet ordinateur.</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>extrémité</translation>
        </message>
        <message>
            <source>hit</source>
            <translation>touché</translation>
        </message>
        <message>
            <source>miss</source>
            <translation>à l'eau</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>inconnu</translation>
        </message>
        <message>
            <source>water</source>
            <translation>mer</translation>
        </message>
        <message>
            <source>your %1</source>
            <translation>votre %1</translation>
        </message>
    </context>
</TS>
