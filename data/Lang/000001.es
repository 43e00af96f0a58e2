000002Ayuda
000003Opciones
000004Acción
000005Apagar
000006Cerrar sesión
000007Reiniciar
000008Suspender
000009Hibernar
000010Bloquear el equipo
000020Mostrar un mensaje
000021Reproducir un sonido
000022Ejecutar un programa
000030Examinar...
000031Repetir el sonido hasta detenerlo
000040Condición
000042A la hora
000043Tras un intervalo de
000044Cíclicamente, cada
000045Tras cada periodo de inactividad de
000046Valores
000047Restablecer
000048Tras un periodo de inactividad de
000050Opciones adicionales
000051Capturar la pantalla antes de la acción
000052Proteger con contraseña:
000054Conservar la configuración de la tarea
000055Carga del procesador
000060Mostrar la ventana de cuenta atrás
000061Minimizar a la barra de tareas
000062Minimizar a la bandeja
000063Ocultar de la barra de tareas
000070Esquemas:
000071Accesos directos
000072Activar
000075Eliminar
000076Eliminar todos
000077Guardar
000078Guardar como...
000080Hora
000099Cerrar Zentor Timer después de la acción
000103Un solo archivo, sobrescrito cada vez
000200Elija el archivo de sonido que se reproducirá.
000201Elija el programa que se ejecutará.
000202La acción ocurriría en menos de 2 segundos. Elija una hora posterior o un periodo más largo.
000203No se puede activar la tarea
000204Elija la combinación de teclas que se pulsará.
000220No mostrar la ventana de resultado
000300Cuenta atrás
000301Interrumpir
000302El equipo se apagará
000303Se cerrará la sesión
000304El equipo se reiniciará
000305El equipo se suspenderá
000306El equipo hibernará
000307El equipo se bloqueará
000308Se mostrará un mensaje
000309Se reproducirá un sonido
000310Se ejecutará un programa
000311Se cerrará un programa
000322en pausa
000400Mostrar la ventana
000401Interrumpir la tarea
000402Cerrar Zentor Timer
000403Pausar / reanudar
000500Contraseña
000501Introduzca la contraseña de la tarea:
000502Cancelar
000505¡Contraseña incorrecta!
000600Mensaje
000601Terminar
000700Sonido
000701Reproduciendo el archivo de sonido:
000702Terminar
000703El archivo de sonido no existe:
000800Programa ejecutado
000801Se ha ejecutado el programa:
000802No se ha podido ejecutar el programa:
000803Terminar
000804Se ha cerrado el programa
000805No se ha podido cerrar el programa
001001Quitar de la lista
001002Vaciar la lista
001060Página web
001061¿Echa en falta una función? Díganoslo
001062Acerca de Zentor Timer
001063Buscar actualizaciones
001064Informar de un problema
001065Ayuda
001066Preguntas frecuentes (FAQ)
001067Historial de cambios
001068Licencia
001090Mantener desactivado el salvapantallas
001093Pulsar una combinación de teclas
001300Cerrar un programa
001301por el título de la ventana
001302por el nombre del archivo
001305Apoyar el programa (donación)
001334Cargar la última tarea usada al iniciar
001335Configuración global...
001336Tarea predeterminada
001337Cargar la tarea predeterminada guardada al iniciar
001338Guardar ahora la tarea actual como predeterminada
001349Guardar una captura de pantalla
001350por debajo
001351por encima
001352durante al menos
001353Umbral en porcentaje:
001354segundos
001355minutos
001358Hacer clic con el ratón
001360Repetir
001361Uso de CPU
001377Abrir la carpeta de inicio automático
001378Crear un acceso directo en el escritorio
001379Crear un acceso directo en el inicio automático
001380Cronómetro
001381Empezar en pausa
001570Botón izquierdo
001571Botón izquierdo, doble clic
001572Botón central
001573Botón derecho
001623Dejar que los programas se cierren normalmente
001625Apagar la alimentación
001626Dejar que los programas se cierren normalmente
001628Dejar que los programas se cierren normalmente
001631Cero
001632Hacer clic en un punto fijo
001639Cerrar de forma ordenada
001641Posición del cursor:
001645Calidad JPEG:
001696Repetir cada día
001697Cuando termine un programa
001698Programa (título de ventana o nombre de archivo):
001704Todos los adaptadores
001705descarga
001706subida
001707total
001709Tráfico de red
001725Mostrar un mensaje y reproducir un sonido
001729Elegir un archivo de sonido...
001940Quedan %1. Guarde su trabajo ahora.
001941Cancelar
001942Posponer 10 minutos
001943¡Guarde su trabajo ahora!
001944Avisar antes de apagar
001945Tiempo de aviso (segundos):
001946Antes de apagar, reiniciar, cerrar la sesión, suspender o hibernar aparece una notificación con los botones Cancelar y Posponer.
