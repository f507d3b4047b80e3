// the notification centre
